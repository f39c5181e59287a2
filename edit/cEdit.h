#pragma once

#include "edit/cDeleteObjects.h"
#include "edit/cEditMapList.h"
#include "edit/cMoveObjects.h"
#include "edit/cNewScenario.h"
#include "edit/cPasteObjects.h"
#include "edit/cPlaceObjects.h"
#include "edit/cReplaceContent.h"
#include "edit/cRotateUnits.h"
#include "edit/cSetBasics.h"
#include "edit/cSetChoam.h"
#include "edit/cSetHouses.h"
#include "edit/cSetObjectFields.h"
#include "edit/cSetReinforcements.h"
#include "edit/cSetTeams.h"
#include "edit/cSetViewCell.h"

#include <string>
#include <variant>

class cGameNames;
class cScenario;

// Every change a scenario document can undergo, as a value: it can be
// applied to any document, described, kept and tested without a session or
// a window. Each kind names the objects it touches by id.
using cEdit = std::variant<cPlaceObjects, cDeleteObjects, cMoveObjects, cSetObjectFields, cRotateUnits,
                           cSetViewCell, cEditMapList, cSetBasics, cSetHouses, cSetTeams, cSetReinforcements,
                           cSetChoam, cNewScenario, cPasteObjects, cReplaceContent>;

// The one place an edit changes a document: applies it and marks the
// document as having unsaved changes.
void applyEdit(cScenario& scenario, const cEdit& edit, const cGameNames& names);
// The edit's name for the menu and the history ("Place Tank", "Delete 3
// Objects"), told from the document before the edit is applied.
std::string describeEdit(const cScenario& scenario, const cEdit& edit, const cGameNames& names);
