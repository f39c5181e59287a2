/*
 * Works out mirrored copies of placements about the centre of the play area. Each twin keeps the
 * original's fields except a reflected position and facing. twinsOf collects the twins of existing
 * objects by id and can trade a pair of houses between them.
 */
#include "edit/cMirror.h"

#include "edit/cPlacementGroup.h"
#include "edit/cPlacementRule.h"
#include "model/cGameContext.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"

#include <algorithm>

namespace {

// Facings count a full turn in 256 steps clockwise from north.
constexpr int kFullTurn = 256;
constexpr int kHalfTurn = 128;

} // namespace

cMirror::cMirror(const cScenario& scenario, const cGameNames& names)
    : mScenario(scenario), mNames(names), mArea(scenario.game().playArea(scenario.mapScale)) {}

std::vector<cPlacement> cMirror::twins(const cPlacement& placement, cMirrorMode mode) const {
    switch (mode) {
    case cMirrorMode::Off: return {};
    case cMirrorMode::LeftRight: return {flipped(placement, true, false)};
    case cMirrorMode::TopBottom: return {flipped(placement, false, true)};
    case cMirrorMode::Point: return {flipped(placement, true, true)};
    case cMirrorMode::Both:
        return {flipped(placement, true, false), flipped(placement, false, true), flipped(placement, true, true)};
    }
    return {};
}

std::vector<cPlacement> cMirror::twinsOf(const std::vector<cObjectId>& ids, cMirrorMode mode,
                                         std::optional<HousePair> swap) const {
    std::vector<cPlacement> all;
    for (const cObjectId id : ids) {
        const cObject* object = mScenario.findObject(id);
        // Ids no longer found in the scenario give no twins.
        if (!object)
            continue;
        for (cPlacement twin : twins(cPlacementGroup::placementOf(*object), mode)) {
            // The trade runs both ways. With the pair (1, 2), a house-1 twin becomes house 2, a
            // house-2 twin becomes house 1, and the rest keep their house.
            if (swap && twin.house == swap->first)
                twin.house = swap->second;
            else if (swap && twin.house == swap->second)
                twin.house = swap->first;
            all.push_back(twin);
        }
    }
    return all;
}

// The object's extent is taken from its layout at the map's corner, where
// every layout fits.
cPlacement cMirror::flipped(const cPlacement& placement, bool leftRight, bool topBottom) const {
    cPlacement corner = placement;
    corner.position = 0;
    int width = 1;
    int height = 1;
    // The extent is the furthest column and row covered, plus one. A 2x2 layout at 0 covers cells
    // 0, 1, side and side+1, giving width 2 and height 2.
    for (const uint16_t cell : cPlacementRule(mScenario, mNames).cellsOf(corner)) {
        width = std::max(width, cell % cMapGrid::side + 1);
        height = std::max(height, cell / cMapGrid::side + 1);
    }
    int column = placement.position % cMapGrid::side;
    int row = placement.position / cMapGrid::side;
    // The left edge maps to where the right edge mirrors. For an area with left 1 and width 62, a
    // width-2 object at column 1 gets 2*1+62-2-1 = 61, so it ends on column 62, the area's last.
    if (leftRight)
        column = 2 * mArea.left + mArea.width - width - column;
    if (topBottom)
        row = 2 * mArea.top + mArea.height - height - row;
    cPlacement twin = placement;
    // An off-map source stays off the map, and a result outside the grid becomes offMap.
    const bool onMap = placement.position != cObject::offMap && column >= 0 && row >= 0 &&
                       column < cMapGrid::side && row < cMapGrid::side;
    twin.position = onMap ? static_cast<uint16_t>(row * cMapGrid::side + column) : cObject::offMap;
    int facing = placement.facing;
    // Left-right reflects the facing about north, so 64 becomes 192. Top-bottom reflects it about
    // east, so 0 becomes 128. Doing both gives a half turn.
    if (leftRight)
        facing = kFullTurn - facing;
    if (topBottom)
        facing = kHalfTurn - facing;
    // Brings negative and full-turn values into 0-255: 128-192 = -64 becomes 192, and 256 becomes
    // 0.
    twin.facing = static_cast<uint8_t>((facing % kFullTurn + kFullTurn) % kFullTurn);
    return twin;
}
