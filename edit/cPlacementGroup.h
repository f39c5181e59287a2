#pragma once

#include "edit/cPlacement.h"
#include "model/cObject.h"

#include <cstdint>
#include <vector>

class cScenario;

// Units and structures taken out of where they stand, keeping how they lie
// to each other: each placement's position counts from the group's top-left
// corner (the smallest column and row of their top-left cells), so that the
// group can be put down anywhere, in this scenario or another.
class cPlacementGroup {
public:
    cPlacementGroup() = default;
    // The placements as given; their positions are map cells and the group
    // keeps them from their top-left corner.
    explicit cPlacementGroup(std::vector<cPlacement> placements);
    // The scenario's objects with the ids, in the order of the ids; ids the
    // scenario does not hold are left out.
    static cPlacementGroup of(const cScenario& scenario, const std::vector<cObjectId>& ids);
    // One object as a placement standing where it stands.
    static cPlacement placementOf(const cObject& object);

    const std::vector<cPlacement>& placements() const { return mPlacements; }
    bool empty() const { return mPlacements.empty(); }
    // The placements with the group's top-left corner at `anchor`; one that
    // would lie past the map's right or bottom edge gets position offMap,
    // which the placement rule refuses.
    std::vector<cPlacement> at(uint16_t anchor) const;

private:
    std::vector<cPlacement> mPlacements;
};
