#pragma once

#include "edit/cMoveObjects.h"
#include "model/cPlayArea.h"

#include <bitset>
#include <optional>
#include <unordered_map>
#include <vector>

class cObject;
class cScenario;

// Finds for units outside the play area the move to the free cell inside it
// nearest to each (by straight-line distance, then by the lower cell number):
// one no object holds, where the placement rule lets any unit stand.
// Which cells are free is worked out once, so that a file with tens of
// thousands of units outside is judged in a moment; the scenario must not
// change while this lives.
class cMoveInsidePlayArea {
public:
    cMoveInsidePlayArea(const cScenario& scenario, const cPlayArea& area);

    // Nothing when no cell inside is free.
    std::optional<cMoveObjects> moveFor(const cObject& unit);

private:
    std::optional<int> nearestFreeCell(uint16_t position) const;

    std::vector<int> mFree; // cells inside the area, ascending
    // Units standing on one cell share their answer.
    std::unordered_map<uint16_t, std::optional<int>> mNearest;
};
