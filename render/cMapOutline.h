#pragma once

#include <cstdint>

// A block of cells to outline over the map, as a tool shows what it is
// about to do (where moved or pasted objects land, a rubber band, a brush
// stroke): white, or red where the game's rules refuse it or a stroke erases.
struct cMapOutline {
    uint16_t position = 0xFFFF; // the top-left cell
    int width = 1;              // in cells
    int height = 1;
    bool refused = false;
};
