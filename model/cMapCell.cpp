/*
 * Gives a cell an object, passing it on to an occupant, except for a unit over a slab.
 */
#include "model/cMapCell.h"

bool cMapCell::occupy(cObject* object) {
    const bool unitOnSlab = occupant && object && object->isUnit() && occupant->isSlab();
    if (occupant && object && !unitOnSlab)
        return occupant->occupy(object);
    occupant = object;
    return true;
}
