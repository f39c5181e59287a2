#include "edit/cMoveInsidePlayArea.h"

#include "model/cMapGrid.h"
#include "model/cObject.h"
#include "model/cScenario.h"

#include <algorithm>

cMoveInsidePlayArea::cMoveInsidePlayArea(const cScenario& scenario, const cPlayArea& area)
    : mScenario(scenario), mArea(area) {}

// Made on the first question: most checks find no unit outside.
void cMoveInsidePlayArea::findFreeRows() {
    const cPlayArea& area = mArea;
    mFreeAbove.assign(cScenario::cellCount, kNoRow);
    mFreeBelow.assign(cScenario::cellCount, kNoRow);
    // The grid keeps who holds each cell: a cell any object stands on has an occupant.
    const auto taken = [&](int cell) { return mScenario.grid()[static_cast<uint16_t>(cell)].occupant != nullptr; };
    // Each column of the area swept down and up: per cell the nearest free
    // row above it (itself included) and below it.
    for (int x = area.left; x < area.left + area.width; ++x) {
        int above = kNoRow;
        for (int y = area.top; y < area.top + area.height; ++y) {
            if (!taken(y * cMapGrid::side + x))
                above = y;
            mFreeAbove[y * cMapGrid::side + x] = static_cast<int8_t>(above);
        }
        int below = kNoRow;
        for (int y = area.top + area.height - 1; y >= area.top; --y) {
            if (!taken(y * cMapGrid::side + x))
                below = y;
            mFreeBelow[y * cMapGrid::side + x] = static_cast<int8_t>(below);
        }
    }
}

// In each column the nearest free cell is the nearest free one above or below
// the unit's row (brought inside the area): the answer is the best of those.
std::optional<int> cMoveInsidePlayArea::nearestFreeCell(uint16_t position) const {
    if (mArea.width <= 0 || mArea.height <= 0)
        return std::nullopt;
    const int column = position % cMapGrid::side;
    const int row = position / cMapGrid::side;
    const int inside = std::clamp(row, mArea.top, mArea.top + mArea.height - 1);
    std::optional<int> nearest;
    int nearestDistance = 0;
    for (int x = mArea.left; x < mArea.left + mArea.width; ++x) {
        for (const int y : {mFreeAbove[inside * cMapGrid::side + x], mFreeBelow[inside * cMapGrid::side + x]}) {
            if (y == kNoRow)
                continue;
            const int cell = y * cMapGrid::side + x;
            const int distance = (x - column) * (x - column) + (y - row) * (y - row);
            if (!nearest || distance < nearestDistance || (distance == nearestDistance && cell < *nearest)) {
                nearest = cell;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

std::optional<cMoveObjects> cMoveInsidePlayArea::moveFor(const cObject& unit) {
    if (mFreeAbove.empty())
        findFreeRows();
    const auto found = mNearest.find(unit.position);
    const std::optional<int> cell =
        found != mNearest.end() ? found->second : mNearest.emplace(unit.position, nearestFreeCell(unit.position)).first->second;
    if (!cell)
        return std::nullopt;
    return cMoveObjects{{unit.id},
                        *cell % cMapGrid::side - unit.position % cMapGrid::side,
                        *cell / cMapGrid::side - unit.position / cMapGrid::side};
}
