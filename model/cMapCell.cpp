#include "model/cMapCell.h"

void cMapCell::deselect() {
    if (occupant)
        occupant->deselect();
}

cObject* cMapCell::select() {
    return occupant ? occupant->select() : nullptr;
}

bool cMapCell::occupy(cObject* object) {
    const bool unitOnSlab = occupant && object && object->isUnit() && occupant->isSlab();
    if (occupant && object && !unitOnSlab)
        return occupant->occupy(object);
    occupant = object;
    return true;
}
