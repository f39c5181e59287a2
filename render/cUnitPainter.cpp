/*
 * Paints one unit at a time into a reused 32 x 32 sprite and composes sprites onto a layer. redraw
 * clears the sprite to its key, draws the body, then the turret over it, then the selection mark;
 * each shape is centred, coloured by the owner's house and copied, except for shimmer types, whose
 * shapes become marks. compose then swaps each mark for the terrain colour a few pixels to the
 * right on the same row.
 */
#include "render/cUnitPainter.h"

#include "render/cRenderContext.h"
#include "render/cSurface.h"
#include "render/cUnitSprite.h"
#include "game/cGameExe.h"
#include "game/cShapeFrame.h"
#include "model/cUnit.h"
#include "game/cUnitType.h"

#include <algorithm>

namespace {

// A shimmer mark: the flag in the byte above the colour, the distance to the
// terrain pixel whose colour shows through in the low byte.
constexpr uint32_t shimmerMark = 0x01000000;
// Picked by mask column modulo 8: mask column 11 takes entry 3, a distance of 5 pixels.
constexpr uint8_t shimmerDistances[8] = {1, 3, 2, 5, 4, 3, 2, 1};

cGameExe::TurretOffset turretOffset(const cGameExe& exe, int frameInUnits2, uint8_t d) {
    switch (frameInUnits2) {
    // The frame is the turret shape's index relative to the first UNITS2 frame; frames not listed
    // get no offset.
    case cUnitPainter::turretWithOffsetsA:
        return exe.turretOffset(0, d);
    case cUnitPainter::turretWithOffsetsB:
        return exe.turretOffset(1, d);
    case cUnitPainter::turretRaisedBy2:
        return {0, -2};
    case cUnitPainter::turretRaisedBy3:
        return {0, -3};
    default:
        return {0, 0};
    }
}

// Writes a shimmer mark for every non-transparent pixel of an 8-bit mask.
void markShimmer(SDL_Surface* mask, cSurface& sprite, int left, int top) {
    if (mask->format->BytesPerPixel != 1)
        return;
    const bool keyed = mask->flags & SDL_SRCCOLORKEY;
    const uint32_t key = mask->format->colorkey;
    if (SDL_MUSTLOCK(mask))
        SDL_LockSurface(mask);
    // Loops start past any part above or left of the sprite and stop at its edges, clipping the
    // mask as clip() does for blits.
    for (int y = std::max(0, -top); y < mask->h && top + y < sprite.height(); ++y) {
        const uint8_t* in = static_cast<const uint8_t*>(mask->pixels) + size_t(y) * mask->pitch;
        uint32_t* out = sprite.row(top + y);
        for (int x = std::max(0, -left); x < mask->w && left + x < sprite.width(); ++x)
            if (!keyed || in[x] != key)
                out[left + x] = shimmerMark | shimmerDistances[x % 8];
    }
    if (SDL_MUSTLOCK(mask))
        SDL_UnlockSurface(mask);
    // Set by hand because these writes go through row(), not through a blit.
    sprite.changed = true;
}

} // namespace

cUnitPainter::cUnitPainter(cRenderContext& context, cHousePalettes& palettes)
    : mContext(context), mPalettes(palettes) {}

uint8_t cUnitPainter::direction(uint8_t facing) {
    // Adding 16 centres each 32-wide sector: facing 250 wraps to 10 in 8 bits and gives 0, facing
    // 48 gives 64 / 32 = 2.
    return uint8_t(uint8_t(facing + 16) / 32);
}

const cSurface* cUnitPainter::redraw(const cUnit& unit, bool selected) {
    // A null type is refused here, before drawBody and drawTurret dereference it.
    if (unit.position == cUnit::offMap || !unit.type)
        return nullptr;
    cSurface& picture = mSprite.picture;
    // Clearing to the key wipes the previous unit's pixels from the shared sprite.
    picture.fill(cUnitSprite::key);
    drawBody(unit, picture);
    drawTurret(unit, picture);
    // Placed at (8, 8), which centres a 16 x 16 mark on the sprite.
    if (selected)
        blitSdlSurface(mContext.shape(selectionShape, false), picture, (cUnitSprite::size - 16) / 2,
                       (cUnitSprite::size - 16) / 2);
    return &picture;
}

void cUnitPainter::drawBody(const cUnit& unit, cSurface& sprite) {
    if (unit.type->bodyShape == noShape)
        return;
    const uint8_t d = direction(unit.bodyOrientation[2]);
    const cShapeFrame choice = cShapeFrame::body(mContext.exe(), *unit.type, d);
    drawShape(unit, mContext.shape(uint16_t(unit.type->bodyShape + choice.frame), choice.mirrored), sprite, 0, 0);
}

void cUnitPainter::drawTurret(const cUnit& unit, cSurface& sprite) {
    const cUnitType& type = *unit.type;
    if (type.turretShape == noShape)
        return;
    // Types with the own-turret flag aim the turret by its own orientation; the rest turn it with
    // the body.
    const uint8_t facing = (type.flags & ownTurretFlag) ? unit.turretOrientation[2] : unit.bodyOrientation[2];
    const uint8_t d = direction(facing);
    const cShapeFrame f = cShapeFrame::turret(mContext.exe(), d);
    // Without UNITS2 the first shape is 0xFFFF, the difference is negative and matches no case,
    // giving no offset.
    const cGameExe::TurretOffset offset =
        turretOffset(mContext.exe(), int(type.turretShape) - int(mContext.units2FirstShape()), d);
    drawShape(unit, mContext.shape(uint16_t(type.turretShape + f.frame), f.mirrored), sprite, offset.x, offset.y);
}

void cUnitPainter::drawShape(const cUnit& unit, SDL_Surface* shape, cSurface& sprite, int dx, int dy) {
    if (!shape)
        return;
    // Centring uses integer halves: a 15-wide shape starts at 16 - 7 = 9, before the offset is
    // added.
    const int left = cUnitSprite::size / 2 - shape->w / 2 + dx;
    const int top = cUnitSprite::size / 2 - shape->h / 2 + dy;
    if (unit.type->flags & shimmerFlag) {
        markShimmer(shape, sprite, left, top);
        return;
    }
    // The house palette is set right before the blit, which converts through the palette the shape
    // holds at copy time.
    mPalettes.use(shape, unit.owner);
    blitSdlSurface(shape, sprite, left, top);
}

void cUnitPainter::compose(const cSurface& sprite, cSurface& layer, const cSurface& terrain, int x, int y) {
    const int lastColumn = terrain.width() - 1;
    const int top = std::max(0, -y);
    // Rows stop at the sprite, the layer and the terrain, whichever ends first; columns stop at
    // the sprite and the layer, and terrain columns are capped separately below.
    const int bottom = std::min({sprite.height(), layer.height() - y, terrain.height() - y});
    const int left = std::max(0, -x);
    const int right = std::min(sprite.width(), layer.width() - x);
    for (int sy = top; sy < bottom; ++sy) {
        const uint32_t* in = sprite.row(sy);
        uint32_t* out = layer.row(y + sy) + x;
        const uint32_t* ground = terrain.row(y + sy);
        for (int sx = left; sx < right; ++sx) {
            const uint32_t p = in[sx];
            if (p == cUnitSprite::key)
                continue;
            // A colour in the 0x00RRGGBB format never has the flag byte set, so the flag tells
            // marks apart. The terrain column is capped at the last one: a mark of distance 5 at
            // layer x 318 on 320-wide terrain reads column min(323, 319) = 319.
            out[sx] = (p & shimmerMark) ? ground[std::min(x + sx + int(p & 0xFF), lastColumn)] : p;
        }
    }
    // Set by hand because the loop writes through row(), not a blit.
    layer.changed = true;
}
