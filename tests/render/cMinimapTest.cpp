#include "render/cMinimap.h"

#include "fixtures/RenderWorld.h"
#include "render/cScreenPlayfield.h"

#include <gtest/gtest.h>

using fixtures::colourOf;
using fixtures::RenderWorld;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint8_t kSand = 20, kRock = 21;

uint16_t at(int column, int row) {
    return uint16_t(row * 64 + column);
}

// Sand everywhere (tile 100, landscape type 0), minimap colours 20 for sand
// and 21 for rock; house 1 has colour base 160, house 2 none.
struct MinimapScene {
    explicit MinimapScene(uint16_t scale, int columns = 4, int rows = 3) {
        ExeImageBuilder b;
        b.house(1, {"Harkonnen", 160, 'H', ""}).house(2, {"Fremen", 0, 'F', ""});
        b.structure(2, {"Small", "", 0, 0, 7});
        b.unit(0, {"Tank", "", 0, 0, 0, 0xFFFF, 0xFFFF, 1});
        b.landscapeByte(0, 4, kSand).landscapeByte(4, 4, kRock);
        world = std::make_unique<RenderWorld>(b);
        world->groups[7] = {144};
        world->scale = scale;
        world->columns = columns;
        world->rows = rows;
        for (uint16_t p = 0; p < 4096; ++p)
            world->map[p].tile = 100;
    }

    // Draws with the view at map cell (x, y).
    void draw(int x, int y) {
        world->tactical = at(x, y);
        playfield = std::make_unique<cScreenPlayfield>(*world);
        minimap = std::make_unique<cMinimap>(*world);
        minimap->draw(target, *playfield);
    }
    uint32_t pixel(int x, int y) const { return target.pixel(x, y); }

    std::unique_ptr<RenderWorld> world;
    std::unique_ptr<cScreenPlayfield> playfield;
    std::unique_ptr<cMinimap> minimap;
    cSurface target{64, 64};
};

} // namespace

TEST(cMinimap, ScaleZeroPaintsOnePixelPerCell) {
    MinimapScene s(0);
    s.world->map[at(5, 7)].tile = 101;
    s.draw(30, 30);
    EXPECT_EQ(s.minimap->viewX, 30);
    EXPECT_EQ(s.pixel(0, 0), colourOf(kSand)) << "cell (1, 1)";
    EXPECT_EQ(s.pixel(61, 61), colourOf(kSand)) << "cell (62, 62)";
    EXPECT_EQ(s.pixel(4, 6), colourOf(kRock));
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(s.pixel(62, i), 0u);
        EXPECT_EQ(s.pixel(63, i), 0u);
        EXPECT_EQ(s.pixel(i, 62), 0u);
        EXPECT_EQ(s.pixel(i, 63), 0u);
    }
    EXPECT_TRUE(s.target.changed);
}

TEST(cMinimap, ScaleTwoPaintsThreePixelSquares) {
    MinimapScene s(2);
    s.world->map[at(22, 21)].tile = 101;
    s.draw(40, 40);
    EXPECT_EQ(s.pixel(0, 0), colourOf(kSand));
    EXPECT_EQ(s.pixel(2, 2), colourOf(kSand)) << "the whole square, not a dot";
    for (int x = 3; x < 6; ++x)
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(s.pixel(x, y), colourOf(kRock)) << x << "," << y;
    EXPECT_EQ(s.pixel(6, 0), colourOf(kSand));
    EXPECT_EQ(s.pixel(62, 40), colourOf(kSand)) << "the last column's third pixel";
    EXPECT_EQ(s.pixel(63, 40), 0u);
}

// Every scale draws its play area as a whole picture: no black pixel inside
// the square it covers, black outside it.
TEST(cMinimap, EveryScaleCoversItsSquareWithoutGaps) {
    const std::pair<uint16_t, int> scales[] = {{0, 62}, {1, 64}, {2, 63}};
    for (const auto& [scale, covered] : scales) {
        MinimapScene s(scale);
        s.draw(30, 30);
        int black = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if ((s.pixel(x, y) == 0u) != (x >= covered || y >= covered))
                    ++black;
        EXPECT_EQ(black, 0) << "map scale " << scale;
    }
}

// An object shows in its house's first colour; a house without one (colour
// base 0) shows as sand, whatever lies beneath.
TEST(cMinimap, ObjectsShowTheirHousesFirstColour) {
    MinimapScene s(0);
    s.world->house(1).addUnit(0, 256, at(3, 3), 0, 0);
    s.world->map[at(5, 5)].tile = 101;
    s.world->house(2).addStructure(2, 256, at(5, 5));
    s.draw(30, 30);
    EXPECT_EQ(s.pixel(2, 2), colourOf(160));
    EXPECT_EQ(s.pixel(4, 4), colourOf(kSand));
}

TEST(cMinimap, OutlineMarksTheVisibleCells) {
    MinimapScene s(0, 4, 3);
    s.draw(10, 20);
    ASSERT_EQ(s.minimap->viewFrame->width(), 4);
    ASSERT_EQ(s.minimap->viewFrame->height(), 3);
    for (int x = 9; x < 13; ++x) {
        EXPECT_EQ(s.pixel(x, 19), kWhite);
        EXPECT_EQ(s.pixel(x, 21), kWhite);
    }
    EXPECT_EQ(s.pixel(10, 20), colourOf(kSand)) << "the outline is hollow";
    EXPECT_EQ(s.pixel(8, 19), colourOf(kSand));
}

TEST(cMinimap, OutlineOfALargerScaleIsCountedFromThePlayArea) {
    MinimapScene s(1, 4, 3); // play area from cell (16, 16), two pixels per cell
    s.draw(20, 18);
    EXPECT_EQ(s.pixel(8, 4), kWhite);
    EXPECT_EQ(s.pixel(15, 9), kWhite);
    EXPECT_EQ(s.pixel(7, 4), colourOf(kSand));
}

// A view wider than the play area: the outline is at most 63 pixels wide and
// pushed left until its right end meets the play area's.
TEST(cMinimap, WideViewIsPushedLeft) {
    MinimapScene s(2, 30, 3);
    s.draw(21, 21);
    EXPECT_EQ(s.minimap->viewFrame->width(), 63);
    EXPECT_EQ(s.pixel(35, 4), kWhite) << "right edge at 3 x (21 - 30) + 62";
    EXPECT_EQ(s.pixel(0, 0), kWhite);
    EXPECT_EQ(s.pixel(0, 8), kWhite);
    EXPECT_EQ(s.pixel(36, 0), colourOf(kSand));
}

// The scenario may say its view is at column 0 although the play area starts
// at 1: the view is kept inside, and so is its outline.
TEST(cMinimap, ViewLeftOfThePlayAreaIsOutlinedInside) {
    MinimapScene s(0, 4, 3);
    s.draw(0, 10);
    EXPECT_EQ(s.pixel(0, 9), kWhite);
    EXPECT_EQ(s.pixel(3, 9), kWhite);
    EXPECT_EQ(s.pixel(0, 10), kWhite);
    EXPECT_EQ(s.pixel(1, 10), colourOf(kSand));
    EXPECT_EQ(s.pixel(63, 9), 0u);
}
