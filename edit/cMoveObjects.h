#pragma once

#include "model/cObject.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Moves units and structures by whole cells, all or none: when the placement
// rule refuses any of them its new cells, nothing moves.
struct cMoveObjects {
    std::vector<cObjectId> ids;
    int columns = 0;
    int rows = 0;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
    // Why the move cannot be made; empty when it can.
    std::string refusal(const cScenario& scenario, const cGameNames& names) const;
    // The cell the object's top-left cell moves to; offMap when off the map.
    uint16_t destination(const cObject& object) const;
};
