/*
 * Finds the nearest play-area cell the unit can move to and returns that move, or nothing. Every
 * cell of the area is ranked by squared distance from the unit's cell, with ties going to the
 * lower cell index. Each candidate must be free of objects and pass the move's own refusal check;
 * the first that does is returned.
 */
#include "edit/moveInsidePlayArea.h"

#include "model/cMapGrid.h"
#include "model/cObject.h"
#include "model/cScenario.h"

#include <algorithm>
#include <vector>

namespace {

struct Candidate {
    // A squared distance needs no square root and keeps the same order.
    int distance; // squared
    int cell;
    bool operator<(const Candidate& other) const {
        // Ties go to the lower index, that is the upper row and then the left column, so the
        // result does not depend on how the sort orders equal elements.
        return distance != other.distance ? distance < other.distance : cell < other.cell;
    }
};

} // namespace

std::optional<cMoveObjects> moveInsidePlayArea(const cScenario& scenario, const cObject& unit, const cPlayArea& area,
                                               const cGameNames& names) {
    const int column = unit.position % cMapGrid::side;
    const int row = unit.position / cMapGrid::side;
    std::vector<Candidate> candidates;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            candidates.push_back({(x - column) * (x - column) + (y - row) * (y - row), y * cMapGrid::side + x});
    std::sort(candidates.begin(), candidates.end());
    for (const Candidate& candidate : candidates) {
        if (!scenario.objectsAt(static_cast<uint16_t>(candidate.cell)).empty())
            continue;
        // The move holds an offset in columns and rows from the unit's cell, not the target cell
        // itself.
        const cMoveObjects move{{unit.id}, candidate.cell % cMapGrid::side - column, candidate.cell / cMapGrid::side - row};
        if (move.refusal(scenario, names).empty())
            return move;
    }
    return std::nullopt;
}
