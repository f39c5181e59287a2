#include "model/cUnit.h"

#include "model/cMapGrid.h"

cUnit::cUnit(cHouse* house, const cUnitType* type, uint16_t typeIndex, uint16_t position, uint8_t angle,
             uint16_t action, uint16_t health, cMapGrid* grid)
    : cObject(Kind::Unit), type(type), bodyOrientation{0, angle, angle}, turretOrientation{0, angle, angle},
      action(action), mGrid(grid) {
    this->owner = house;
    this->typeIndex = typeIndex;
    this->position = position;
    this->health = health;
    if (cMapCell* cell = mGrid ? mGrid->at(position) : nullptr)
        cell->occupy(this);
}

cUnit::~cUnit() {
    // Only its own cell: a unit refused by an occupied cell must not take the
    // cell from the one standing there.
    cMapCell* cell = mGrid ? mGrid->at(position) : nullptr;
    if (cell && cell->occupant == this)
        cell->occupy(nullptr);
}

bool cUnit::occupy(cObject*) { return false; }
