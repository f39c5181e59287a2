#pragma once

#include "model/cObject.h"

#include <array>

class cMapGrid;
class cUnitType;

// A unit of a house. It stands on its cell while it exists.
class cUnit : public cObject {
public:
    // Puts the unit on its cell of `grid` unless it is off the map (the
    // object the user is about to place).
    cUnit(cHouse* house, const cUnitType* type, uint16_t typeIndex, uint16_t position, uint8_t angle,
          uint16_t action, uint16_t health, cMapGrid* grid);
    // Leaves its cell, if it is still the cell's occupant.
    ~cUnit() override;

    bool occupy(cObject* object) override;

    const cUnitType* type;
    // {0, angle, angle}: the third byte is the facing that is drawn and saved.
    std::array<uint8_t, 3> bodyOrientation;
    std::array<uint8_t, 3> turretOrientation;
    uint16_t action;

private:
    cMapGrid* mGrid;
};
