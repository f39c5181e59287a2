#pragma once

#include "edit/cPlacement.h"
#include "model/cObject.h"
#include "model/cPlayArea.h"

#include <optional>
#include <utility>
#include <vector>

class cGameNames;
class cScenario;

// How placing mirrors what it places, about the centre of the play area.
// Both gives the three twins (left-right, top-bottom and through the
// centre); Point only the one through the centre.
enum class cMirrorMode { Off, LeftRight, TopBottom, Both, Point };

// The mirrored twins of objects, for symmetric maps. A structure mirrors by
// its layout, so it stays on whole cells: its twin's layout covers the
// mirrored cells of its own. A unit's facing mirrors with it.
class cMirror {
public:
    // Two houses that trade places in the twins.
    using HousePair = std::pair<int, int>;

    cMirror(const cScenario& scenario, const cGameNames& names);

    // The twins the mode asks for; none for Off. A twin that would lie off the
    // map gets position offMap, which the placement rule refuses.
    std::vector<cPlacement> twins(const cPlacement& placement, cMirrorMode mode) const;
    // The twins of the scenario's objects with the ids, houses of the pair
    // traded.
    std::vector<cPlacement> twinsOf(const std::vector<cObjectId>& ids, cMirrorMode mode,
                                    std::optional<HousePair> swap = std::nullopt) const;

private:
    cPlacement flipped(const cPlacement& placement, bool leftRight, bool topBottom) const;

    const cScenario& mScenario;
    const cGameNames& mNames;
    cPlayArea mArea;
};
