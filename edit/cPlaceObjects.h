#pragma once

#include "edit/cPlacement.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Makes new units and structures. Each one the placement rule refuses (on
// the scenario as it is by then, so a stroke's objects do not overlap) is
// left out; the others take new ids.
struct cPlaceObjects {
    std::vector<cPlacement> objects;
    // Made by dragging: named "Paint" rather than "Place".
    bool stroke = false;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
    // Makes the object without asking the rule; its id, or noObjectId when the
    // game has no such type.
    static cObjectId make(cScenario& scenario, const cPlacement& placement);
};
