/*
 * For each placement on the map, measures the box from its own cell to the furthest right column
 * and lowest row among the cells the placement rule assigns it, and marks it refused when the rule
 * returns a non-empty refusal.
 */
#include "render/placementOutlines.h"

#include "edit/cPlacementRule.h"
#include "model/cMapGrid.h"

#include <algorithm>

std::vector<cMapOutline> placementOutlines(const cScenario& scenario, const cGameNames& names,
                                           const std::vector<cPlacement>& placements,
                                           const std::vector<cObjectId>& ignoring) {
    const cPlacementRule rule(scenario, names);
    std::vector<cMapOutline> outlines;
    outlines.reserve(placements.size());
    for (const cPlacement& placement : placements) {
        if (placement.position == cObject::offMap)
            continue;
        const int column = placement.position % cMapGrid::side;
        const int row = placement.position / cMapGrid::side;
        int right = column;
        int bottom = row;
        // Example: a placement at column 10, row 5 whose cells reach column 11 and row 6 gives a 2
        // x 2 outline. Cells left of or above the position never widen it, because right and
        // bottom start at the position itself.
        for (const uint16_t cell : rule.cellsOf(placement)) {
            right = std::max(right, cell % cMapGrid::side);
            bottom = std::max(bottom, cell / cMapGrid::side);
        }
        outlines.push_back(
            {placement.position, right - column + 1, bottom - row + 1, !rule.refusal(placement, ignoring).empty()});
    }
    return outlines;
}
