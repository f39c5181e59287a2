#pragma once

#include "render/cSurface.h"
#include "model/cObjectSprite.h"

// A unit's own 32 x 32 picture with the unit centred on it, transparent where
// it holds the key. The renderer makes it on the unit's first draw; the unit
// owns it from then on.
class cUnitSprite : public cObjectSprite {
public:
    static constexpr int size = 32;
    static constexpr uint32_t key = 255; // pure blue

    cUnitSprite();

    cSurface picture;
};
