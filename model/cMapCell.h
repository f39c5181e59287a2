#pragma once

#include "model/cObject.h"

// One cell of the 64 x 64 map: its terrain tile, the tile drawn over it, and
// the unit or structure standing on it.
class cMapCell : public cObject {
public:
    static constexpr int noOverlay = -1;

    cMapCell() : cObject(Kind::Cell) {}

    bool occupy(cObject* object) override;

    // The tile the cell shows: its overlay when it has one.
    int shownTile() const { return overlayTile != noOverlay ? overlayTile : tile; }

    int tile = 0;
    int overlayTile = noOverlay;
    cObject* occupant = nullptr;
};
