#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One timed delivery of the REINFORCEMENTS section.
struct cReinforcement {
    // The game keeps reinforcements in 16 slots, named by their keys 0-15.
    static constexpr int slots = 16;

    int house = 0;
    int unitType = 0;
    int location = 0; // index of cGameNames::locationName
    uint16_t time = 0;
    bool repeat = false; // the time was written with a "+"
    // The key as written and IniText's line number it was read from; empty and
    // 0 when made in the editor. Not part of the value.
    std::string key;
    size_t sourceLine = 0;

    bool operator==(const cReinforcement& o) const {
        return house == o.house && unitType == o.unitType && location == o.location && time == o.time &&
               repeat == o.repeat;
    }
};
