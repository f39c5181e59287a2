#pragma once

#include <cstdint>

// The part of the 64 x 64 map a scenario is played on, as the game's table
// of map scales gives it for the scenario's MapScale.
struct cPlayArea {
    static constexpr int mapSide = 64;

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool holds(int cell) const {
        const int column = cell % mapSide;
        const int row = cell / mapSide;
        return cell >= 0 && column >= left && row >= top && column < left + width && row < top + height;
    }
};
