#pragma once

#include "model/cObject.h"

#include <cstdint>

// The values of a unit or structure that its INI line holds, as a small
// record: what saving compares to tell whether the line must change.
struct cObjectValues {
    static cObjectValues of(const cObject& object);

    cObject::Kind kind = cObject::Kind::Unit;
    int owner = 0;
    uint16_t type = 0;
    uint16_t health = 0;
    uint16_t position = 0;
    uint8_t angle = 0;   // units only
    uint16_t action = 0; // units only

    bool operator==(const cObjectValues& o) const {
        return kind == o.kind && owner == o.owner && type == o.type && health == o.health &&
               position == o.position && angle == o.angle && action == o.action;
    }
    bool operator!=(const cObjectValues& o) const { return !(*this == o); }
};
