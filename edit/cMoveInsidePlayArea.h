#pragma once

#include "edit/cMoveObjects.h"
#include "model/cPlayArea.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class cObject;
class cScenario;

// Finds for units outside the play area the move to the free cell inside it
// nearest to each (by straight-line distance, then by the lower cell number):
// one no object holds, where the placement rule lets any unit stand.
// Which cells are free is worked out once, as the nearest free row above and
// below each cell of the area, so that a search looks at two cells a column:
// a file with tens of thousands of units outside is judged in a moment and
// the check after every step stays cheap. The scenario must not change while
// this lives.
class cMoveInsidePlayArea {
public:
    cMoveInsidePlayArea(const cScenario& scenario, const cPlayArea& area);

    // Nothing when no cell inside is free.
    std::optional<cMoveObjects> moveFor(const cObject& unit);

private:
    void findFreeRows();
    std::optional<int> nearestFreeCell(uint16_t position) const;

    static constexpr int8_t kNoRow = -1;

    const cScenario& mScenario;
    cPlayArea mArea;
    // By cell inside the area: the row of the nearest free cell of its column
    // above it and below it (itself included), or kNoRow.
    std::vector<int8_t> mFreeAbove;
    std::vector<int8_t> mFreeBelow;
    // Units standing on one cell share their answer.
    std::unordered_map<uint16_t, std::optional<int>> mNearest;
};
