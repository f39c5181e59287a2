#pragma once

#include <cstdint>

// One timed delivery of the REINFORCEMENTS section.
struct cReinforcement {
    int house = 0;
    int unitType = 0;
    int location = 0; // index of cGameNames::locationName
    uint16_t time = 0;
    bool repeat = false; // the time was written with a "+"

    bool operator==(const cReinforcement& o) const {
        return house == o.house && unitType == o.unitType && location == o.location && time == o.time &&
               repeat == o.repeat;
    }
};
