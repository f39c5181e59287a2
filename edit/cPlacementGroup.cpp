/*
 * Turns objects into placements that keep their layout relative to each other, and puts them down
 * again at a chosen cell. The constructor shifts the positions so the group's smallest column and
 * row become 0, and at adds the anchor's column and row back.
 */
#include "edit/cPlacementGroup.h"

#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cUnit.h"

#include <algorithm>

cPlacementGroup::cPlacementGroup(std::vector<cPlacement> placements) : mPlacements(std::move(placements)) {
    if (mPlacements.empty())
        return;
    // Both start at side, which is past any real column or row, so the placements alone set the
    // minimums. With a side of 64, cells 130 (column 2, row 2) and 195 (column 3, row 3) give left
    // 2 and top 2, so the positions become 0 and 65.
    int left = cMapGrid::side;
    int top = cMapGrid::side;
    for (const cPlacement& placement : mPlacements) {
        left = std::min(left, placement.position % cMapGrid::side);
        top = std::min(top, placement.position / cMapGrid::side);
    }
    for (cPlacement& placement : mPlacements)
        placement.position = static_cast<uint16_t>(placement.position - top * cMapGrid::side - left);
}

cPlacementGroup cPlacementGroup::of(const cScenario& scenario, const std::vector<cObjectId>& ids) {
    std::vector<cPlacement> placements;
    for (const cObjectId id : ids)
        if (const cObject* object = scenario.findObject(id))
            placements.push_back(placementOf(*object));
    return cPlacementGroup(std::move(placements));
}

cPlacement cPlacementGroup::placementOf(const cObject& object) {
    // Structures keep the cPlacement defaults for facing and action. A unit takes the third body
    // orientation value, the one cRotateUnits reads and turns.
    cPlacement placement{object.kind, object.typeIndex, object.owner->index, object.position, object.health};
    if (object.isUnit()) {
        const auto& unit = static_cast<const cUnit&>(object);
        placement.facing = unit.bodyOrientation[2];
        placement.action = unit.action;
    }
    return placement;
}

std::vector<cPlacement> cPlacementGroup::at(uint16_t anchor) const {
    std::vector<cPlacement> placed = mPlacements;
    const int left = anchor % cMapGrid::side;
    const int top = anchor / cMapGrid::side;
    for (cPlacement& placement : placed) {
        const int column = left + placement.position % cMapGrid::side;
        const int row = top + placement.position / cMapGrid::side;
        // Column and row are checked apart, so a group running past the right edge goes offMap and
        // does not wrap onto the next row. An offMap anchor sends every placement off the map.
        const bool onMap = anchor != cObject::offMap && column < cMapGrid::side && row < cMapGrid::side;
        placement.position = onMap ? static_cast<uint16_t>(row * cMapGrid::side + column) : cObject::offMap;
    }
    return placed;
}
