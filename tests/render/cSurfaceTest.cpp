/*
 * Tests cSurface, a 32-bit pixel buffer over an SDL surface: its size limits, blits from other
 * cSurfaces and from paletted SDL surfaces with colour keys, clipping at every side, clipped
 * rectangle fills and the enlarged copy from getScaled. The changed flag ties these together.
 * Blits and fills set it, and getScaled clears it and rebuilds its cached copy only when it was
 * set. Pixels written through row() therefore stay unseen until something marks the surface
 * changed.
 */
#include "render/cSurface.h"

#include "fixtures/RenderWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>

namespace {

using fixtures::SdlSurfacePtr;

// A 2 x 2 8-bit surface with indexes 0 1 / 2 3, colours red, green, blue, white.
SdlSurfacePtr palettedSquare() {
    // An 8-bit surface's pitch can be wider than its 2 pixels, so the second row is reached
    // through s->pitch, not at offset 2.
    SdlSurfacePtr s(SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 8, 0, 0, 0, 0));
    SDL_Color colours[4] = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {255, 255, 255, 0}};
    SDL_SetColors(s.get(), colours, 0, 4);
    auto* p = static_cast<uint8_t*>(s->pixels);
    p[0] = 0;
    p[1] = 1;
    p[s->pitch] = 2;
    p[s->pitch + 1] = 3;
    return s;
}

// Fills every pixel with one of three grey levels, 0, 0x555555 or 0xAAAAAA, from a seeded
// generator, so a failing case gets the same pattern each run.
void randomise(cSurface& s, unsigned seed) {
    std::mt19937 rng(seed);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.row(y)[x] = rng() % 3 * 0x555555;
}

// Steps rows by pitch, because the rows of a scaled copy are not assumed to be exactly width * 4
// bytes.
uint32_t pixelOf(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

} // namespace

TEST(cSurface, NewSurfaceIsBlackAndUnchanged) {
    cSurface s(3, 2);
    EXPECT_EQ(s.width(), 3);
    EXPECT_EQ(s.height(), 2);
    EXPECT_EQ(s.surface->format->BitsPerPixel, 32);
    EXPECT_FALSE(s.changed);
    EXPECT_EQ(s.scaled, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(s.pixel(x, y), 0u);
}

TEST(cSurface, RefusesSizesItCannotHold) {
    // A negative side or one above maxSide throws, while an empty 0 x 0 surface is accepted.
    EXPECT_THROW(cSurface(-1, 4), std::runtime_error);
    EXPECT_THROW(cSurface(cSurface::maxSide + 1, 4), std::runtime_error);
    EXPECT_NO_THROW(cSurface(0, 0));
}

TEST(cSurface, BlitWithoutSourceChangesNothing) {
    cSurface target(2, 2);
    // Both blit functions treat a null source as nothing to draw and leave changed false.
    blitSurface(nullptr, target, 0, 0);
    blitSdlSurface(nullptr, target, 0, 0);
    EXPECT_FALSE(target.changed);
}

// Pure red in the surface is 0x00FF0000: red in the third byte, blue in the low one.
TEST(cSurface, PalettedSourceConvertsThroughItsPaletteAndKey) {
    SdlSurfacePtr square = palettedSquare();
    // Index 3, white, becomes the transparent key, so the bottom-right source pixel must leave the
    // target's colour in place.
    SDL_SetColorKey(square.get(), SDL_SRCCOLORKEY, 3);
    cSurface target(3, 3);
    target.fill(0x123456);
    // changed is cleared after the fill, so the check below shows that the blit itself sets it.
    target.changed = false;
    // Drawn at (1, 1), source pixel (x, y) lands on target (x + 1, y + 1), and target (0, 0) is
    // outside the copy.
    blitSdlSurface(square.get(), target, 1, 1);
    EXPECT_TRUE(target.changed);
    EXPECT_EQ(target.pixel(1, 1), 0xFF0000u);
    EXPECT_EQ(target.pixel(2, 1), 0x00FF00u);
    EXPECT_EQ(target.pixel(1, 2), 0x0000FFu);
    EXPECT_EQ(target.pixel(2, 2), 0x123456u) << "the key pixel is skipped";
    EXPECT_EQ(target.pixel(0, 0), 0x123456u);

    SDL_Color gold{200, 150, 50, 0};
    // Only palette entry 0 is replaced, with 200, 150, 50, which packs to 0xC89632. The second
    // blit must read this entry, not any conversion kept from the first blit.
    SDL_SetColors(square.get(), &gold, 0, 1);
    blitSdlSurface(square.get(), target, 0, 0);
    EXPECT_EQ(target.pixel(0, 0), 0xC89632u) << "the current palette is used";
}

// Copies are clipped at every side of the target, whatever the offset.
TEST(cSurface, BlitIsClippedToTheTarget) {
    cSurface source(2, 2);
    source.row(0)[0] = 1;
    source.row(0)[1] = 2;
    source.row(1)[0] = 3;
    source.row(1)[1] = 4;
    struct Case {
        int x, y;
        uint32_t topLeft, bottomRight;
    } cases[] = {{-1, -1, 4, 0}, {2, 2, 0, 1}, {-2, 0, 0, 0}, {0, -100000, 0, 0}, {100000, 0, 0, 0}};
    for (const Case& c : cases) {
        cSurface target(3, 3);
        blitSurface(&source, target, c.x, c.y);
        EXPECT_EQ(target.pixel(0, 0), c.topLeft) << c.x << "," << c.y;
        EXPECT_EQ(target.pixel(2, 2), c.bottomRight) << c.x << "," << c.y;
    }
}

TEST(cSurface, TrueColourSourceHonoursItsKey) {
    cSurface sprite(2, 1);
    sprite.fill(255);
    sprite.row(0)[1] = 0xABCDEF;
    // Source pixels equal to the key 255 are skipped, so only the 0xABCDEF pixel reaches the
    // target.
    sprite.setColourKey(255);
    cSurface target(2, 1);
    target.fill(0x111111);
    blitSurface(&sprite, target, 0, 0);
    EXPECT_EQ(target.pixel(0, 0), 0x111111u);
    EXPECT_EQ(target.pixel(1, 0), 0xABCDEFu);
}

TEST(cSurface, FillRectIsClipped) {
    cSurface s(4, 4);
    // x = -2 with width 4 leaves columns 0 and 1. Row 3 with height 9 leaves only row 3 of the 4
    // rows.
    s.fillRect(-2, 3, 4, 9, 0xFF);
    EXPECT_TRUE(s.changed);
    EXPECT_EQ(s.pixel(0, 3), 0xFFu);
    EXPECT_EQ(s.pixel(1, 3), 0xFFu);
    EXPECT_EQ(s.pixel(2, 3), 0u);
    EXPECT_EQ(s.pixel(0, 2), 0u);
}

TEST(cSurface, ScaledCopyIsCachedUntilTheSurfaceChanges) {
    cSurface s(2, 2);
    s.row(0)[0] = 0;
    s.row(0)[1] = s.row(1)[0] = s.row(1)[1] = 0xFFFFFF;
    // Writing through row() does not set changed, so it is set by hand to make getScaled build a
    // copy.
    s.changed = true;
    SDL_Surface* first = s.getScaled(2);
    ASSERT_EQ(first->w, 4);
    ASSERT_EQ(first->h, 4);
    EXPECT_FALSE(s.changed);
    // The copy carries colour key 0, so its black pixels are transparent when SDL draws it.
    EXPECT_TRUE(first->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(first->format->colorkey, 0u);
    // The enlargement is not plain pixel doubling. Black source (0, 0) has white below and to its
    // right, so the inner corner (1, 1) of its 2 x 2 block turns white while (1, 0) stays black.
    EXPECT_EQ(pixelOf(first, 1, 1), 0xFFFFFFu);
    EXPECT_EQ(pixelOf(first, 1, 0), 0u);

    s.row(1)[1] = 0x00FF00; // written behind the record's back: not noticed
    // The previous getScaled cleared changed, so the same cached surface comes back and (3, 3)
    // still shows the old white.
    EXPECT_EQ(s.getScaled(2), first);
    EXPECT_EQ(pixelOf(first, 3, 3), 0xFFFFFFu);

    cSurface dot(1, 1);
    dot.fill(0x00FF00);
    // blitSurface sets changed, so the next getScaled rebuilds. The rebuild also picks up the
    // green written directly to (1, 1), which shows at (3, 3).
    blitSurface(&dot, s, 0, 0);
    SDL_Surface* again = s.getScaled(2);
    EXPECT_EQ(pixelOf(again, 0, 0), 0x00FF00u);
    EXPECT_EQ(pixelOf(again, 3, 3), 0x00FF00u);
}

TEST(cSurface, AnotherFactorMakesANewCopyOfItsSize) {
    cSurface s(5, 3);
    EXPECT_EQ(s.getScaled(2)->w, 10);
    SDL_Surface* four = s.getScaled(4);
    EXPECT_EQ(four->w, 20);
    EXPECT_EQ(four->h, 12);
    // Factor 1 and factor 5 both return the unscaled surface itself, not a copy.
    EXPECT_EQ(s.getScaled(1), s.surface);
    EXPECT_EQ(s.getScaled(5), s.surface);
}

// Enlarging only what a panel shows gives the same pixels there as
// enlarging the whole picture.
TEST(cSurface, VisiblePartEqualsTheWholeEnlargement) {
    struct Case {
        int factor, visibleW, visibleH;
    } cases[] = {{2, 17, 9}, {3, 20, 31}, {4, 37, 22}, {4, 1, 1}, {2, 200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.factor << ": " << c.visibleW << " x " << c.visibleH);
        cSurface whole(23, 19);
        // The seed differs per case, and the two surfaces get identical pixels, copied row by row.
        randomise(whole, c.factor * 1000 + c.visibleW);
        cSurface part(23, 19);
        for (int y = 0; y < 19; ++y)
            std::copy(whole.row(y), whole.row(y) + 23, part.row(y));
        whole.changed = part.changed = true;
        SDL_Surface* full = whole.getScaled(c.factor);
        // The visible-area form may return a surface larger than asked for, so only the top-left
        // region both cover is compared. In case {2, 200, 200} that is the whole 46 x 38
        // enlargement.
        SDL_Surface* shown = part.getScaled(c.factor, c.visibleW, c.visibleH);
        ASSERT_GE(shown->w, std::min(c.visibleW, full->w));
        ASSERT_GE(shown->h, std::min(c.visibleH, full->h));
        for (int y = 0; y < std::min(c.visibleH, full->h); ++y)
            for (int x = 0; x < std::min(c.visibleW, full->w); ++x)
                ASSERT_EQ(pixelOf(shown, x, y), pixelOf(full, x, y)) << x << "," << y;
    }
}
