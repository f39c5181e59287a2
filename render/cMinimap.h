#pragma once

#include "render/cSurface.h"

#include <cstdint>
#include <memory>

class cRenderContext;
class cScreenPlayfield;

// The 64 x 64 overview of the whole play area: a square of one to three
// pixels a side per cell by map scale, so every scale draws a whole
// picture; units and structures in their house's first colour, empty cells
// in their landscape's colour, and a white outline round the part the
// playfield shows. Never cached: every draw paints all cells again.
class cMinimap {
public:
    static constexpr int side = 64;
    static constexpr uint32_t white = 0xFFFFFF;
    // Byte of a landscape record that holds its minimap colour index.
    static constexpr uint16_t landscapeColourByte = 4;

    explicit cMinimap(cRenderContext& context);

    // Paints into a 64 x 64 target, following the playfield's view.
    void draw(cSurface& target, const cScreenPlayfield& playfield);

    int16_t viewX = 0;
    int16_t viewY = 0;
    // The view outline, rebuilt on every draw.
    std::unique_ptr<cSurface> viewFrame;

private:
    uint32_t cellColour(uint16_t position);
    void drawViewFrame(cSurface& target, const cScreenPlayfield& playfield, int scale);

    cRenderContext& mContext;
};
