#pragma once

#include "edit/cMoveObjects.h"
#include "model/cPlayArea.h"

#include <optional>

class cGameNames;
class cObject;
class cScenario;

// The move that takes a unit to the free cell inside the play area nearest
// to it (by straight-line distance, then by the lower cell number), which the
// placement rule accepts; nothing when there is none.
std::optional<cMoveObjects> moveInsidePlayArea(const cScenario& scenario, const cObject& unit, const cPlayArea& area,
                                               const cGameNames& names);
