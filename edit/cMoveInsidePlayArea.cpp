#include "edit/cMoveInsidePlayArea.h"

#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cObject.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

namespace {

int squaredDistance(int from, int to) {
    const int columns = from % cMapGrid::side - to % cMapGrid::side;
    const int rows = from / cMapGrid::side - to / cMapGrid::side;
    return columns * columns + rows * rows;
}

} // namespace

cMoveInsidePlayArea::cMoveInsidePlayArea(const cScenario& scenario, const cPlayArea& area) {
    std::vector<bool> taken(cScenario::cellCount, false);
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = scenario.house(index);
        for (const auto& entry : house.units)
            if (entry.second->position < cScenario::cellCount)
                taken[entry.second->position] = true;
        for (const auto& entry : house.structures)
            if (entry.second->position != cObject::offMap)
                for (const uint16_t cell : entry.second->layoutCellsAt(entry.second->position))
                    if (cell < cScenario::cellCount)
                        taken[cell] = true;
    }
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (!taken[y * cMapGrid::side + x])
                mFree.push_back(y * cMapGrid::side + x);
}

std::optional<int> cMoveInsidePlayArea::nearestFreeCell(uint16_t position) const {
    std::optional<int> nearest;
    for (const int cell : mFree)
        if (!nearest || squaredDistance(position, cell) < squaredDistance(position, *nearest))
            nearest = cell;
    return nearest;
}

std::optional<cMoveObjects> cMoveInsidePlayArea::moveFor(const cObject& unit) {
    const auto found = mNearest.find(unit.position);
    const std::optional<int> cell =
        found != mNearest.end() ? found->second : mNearest.emplace(unit.position, nearestFreeCell(unit.position)).first->second;
    if (!cell)
        return std::nullopt;
    return cMoveObjects{{unit.id},
                        *cell % cMapGrid::side - unit.position % cMapGrid::side,
                        *cell / cMapGrid::side - unit.position / cMapGrid::side};
}
