#pragma once

#include "render/cHousePalettes.h"
#include "render/cUnitSprite.h"
#include "game/cUnitType.h"

#include <cstdint>

class cRenderContext;
class cUnit;
struct SDL_Surface;

// Draws a unit into its own sprite as the game shows it: body, turret and
// selection mark centred on the sprite, in the colours of the unit's house.
//
// Units whose type has flag 0x20 (the sandworm, the sonic blast) have shapes
// that are masks for a shimmer rather than pictures. Their mask pixels are
// stored in the sprite as shimmer marks, which compose() turns into the
// terrain colour a few pixels to the right.
class cUnitPainter {
public:
    static constexpr uint16_t shimmerFlag = 0x20;
    static constexpr uint16_t ownTurretFlag = 0x40;
    static constexpr uint16_t noShape = cUnitType::noShape;
    static constexpr uint16_t selectionShape = 6;
    // Frames within "UNITS2.SHP" of the turrets that sit off the hull's centre.
    static constexpr int turretWithOffsetsA = 15;
    static constexpr int turretWithOffsetsB = 25;
    static constexpr int turretRaisedBy2 = 30;
    static constexpr int turretRaisedBy3 = 35;

    // `palettes` colours the shapes by house; it outlives the painter.
    cUnitPainter(cRenderContext& context, cHousePalettes& palettes);

    // Draws the unit (with the selection mark when `selected`) into the
    // painter's sprite and returns its picture, valid until the next draw. A
    // unit off the map is not drawn (null).
    const cSurface* redraw(const cUnit& unit, bool selected);

    // Copies a sprite picture to (x, y) of `layer`: key pixels are skipped,
    // shimmer marks take the colour of `terrain` the marked distance to the
    // right on the same row (`terrain` has the layer's size).
    static void compose(const cSurface& sprite, cSurface& layer, const cSurface& terrain, int x, int y);

    // 8-way direction (0..7) of an 8-bit facing, 0 covering 240..15.
    static uint8_t direction(uint8_t facing);

private:
    void drawBody(const cUnit& unit, cSurface& sprite);
    void drawTurret(const cUnit& unit, cSurface& sprite);
    // Copies a shape centred on the sprite and moved by (dx, dy).
    void drawShape(const cUnit& unit, SDL_Surface* shape, cSurface& sprite, int dx, int dy);

    cRenderContext& mContext;
    cUnitSprite mSprite;
    cHousePalettes& mPalettes;
};
