#pragma once

#include <cstdint>

class cHouse;

// One AI attack team of the TEAMS section.
struct cTeam {
    cHouse* house = nullptr; // owning house; not owned
    uint16_t movement = 0;   // movement type index 0-5
    uint16_t action = 0;     // team action index 0-4
    uint16_t minUnits = 0;
    uint16_t maxUnits = 0;
};
