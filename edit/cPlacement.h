#pragma once

#include "model/cObject.h"

#include <cstdint>

// One unit or structure to be made: what it is, whose, where its top-left
// cell is, and the fields a scenario line gives it.
struct cPlacement {
    // What the editor gives a new object: full health, and a unit facing a
    // quarter turn from north.
    static constexpr uint16_t fullHealth = 256;
    static constexpr uint8_t newUnitFacing = 64;

    cObject::Kind kind = cObject::Kind::Unit;
    uint16_t type = 0;
    int house = 0;
    uint16_t position = cObject::offMap;
    uint16_t health = fullHealth;
    uint8_t facing = newUnitFacing;
    uint16_t action = 0;

    bool operator==(const cPlacement& o) const {
        return kind == o.kind && type == o.type && house == o.house && position == o.position &&
               health == o.health && facing == o.facing && action == o.action;
    }
};
