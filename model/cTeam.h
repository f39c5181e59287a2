#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One AI attack team of the TEAMS section.
struct cTeam {
    int house = 0;           // house index; 6 and above name no house of the game
    // The movement type's name as written ("Foot", "Track", anything): kept
    // and saved as it stands until the user changes it. The game fields the
    // team only when cGameNames::movement finds the name.
    std::string movement;
    uint16_t action = 0;     // team action index 0-4
    uint16_t minUnits = 0;
    uint16_t maxUnits = 0;
    // The key as written and IniText's line number it was read from; empty and
    // 0 when made in the editor. Not part of the value.
    std::string key;
    size_t sourceLine = 0;

    bool operator==(const cTeam& o) const {
        return house == o.house && movement == o.movement && action == o.action && minUnits == o.minUnits &&
               maxUnits == o.maxUnits;
    }
};
