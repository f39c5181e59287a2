#pragma once

#include "model/cGameContext.h"
#include "model/cObject.h"

class cMapGrid;

// What houses and their units and structures need: the game, and the grid of
// the scenario they stand on. Each scenario answers it for its own houses.
class cHouseContext : public cGameContext {
public:
    // The grid objects are placed on; null while there is none.
    virtual cMapGrid* grid() = 0;
    // Whether the cell lies in the play area of the scenario's map scale:
    // the game places no wall or slab outside it.
    virtual bool inPlayArea(uint16_t position) = 0;
    // A new object's id, unused by any object the scenario held so far.
    virtual cObjectId newObjectId() = 0;
};
