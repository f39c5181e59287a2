#include "render/cHousePalettes.h"

#include "fixtures/ExeImageBuilder.h"
#include "fixtures/RenderWorld.h"
#include "model/cHouse.h"

#include <gtest/gtest.h>

using fixtures::RenderWorld;

// Entries 144-159 take the house type's 16 colours from its colour base on;
// every other entry, and a house the game has no type for, keep the game's.
TEST(cHousePalettes, HouseColoursComeFromTheColourBase) {
    ExeImageBuilder b;
    b.house(1, {"Harkonnen", 160, 'H', ""});
    RenderWorld world(b);
    cHousePalettes palettes(world);
    const std::vector<SDL_Color>& red = palettes.paletteOf(world.house(1));
    ASSERT_EQ(red.size(), 256u);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(red[144 + k].r, world.palette[160 + k].r) << k;
        EXPECT_EQ(red[144 + k].g, world.palette[160 + k].g) << k;
    }
    EXPECT_EQ(red[143].r, world.palette[143].r);
    EXPECT_EQ(red[160].r, world.palette[160].r);
    const cHouse& untyped = world.house(5);
    if (!untyped.houseType)
        EXPECT_EQ(palettes.paletteOf(untyped)[150].r, world.palette[150].r);
}
