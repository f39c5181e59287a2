#pragma once

#include "render/cSurface.h"

// A 32 x 32 picture of one unit centred on it, transparent where it holds
// the key. The painter keeps one and draws every unit into it in turn.
class cUnitSprite {
public:
    static constexpr int size = 32;
    static constexpr uint32_t key = 255; // pure blue

    cUnitSprite();

    cSurface picture;
};
