#include "fixtures/GameFileBuilder.h"
#include "formats/PalFile.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(PalFile, ScalesSixBitComponentsToEightBits) {
    GameFileBuilder::Bytes bytes = GameFileBuilder::palette({{63, 1, 0}, {10, 20, 30}});
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    PalFile pal(stream);
    formats::Palette palette = pal.getPalette();
    ASSERT_EQ(palette.size(), 256u);
    EXPECT_EQ(palette[0].r, 252);
    EXPECT_EQ(palette[0].g, 4);
    EXPECT_EQ(palette[0].b, 0);
    EXPECT_EQ(palette[1].b, 120);
    EXPECT_EQ(palette[1].unused, 0);
}

TEST(PalFile, AShortFileGivesEndOfFileValues) {
    std::istringstream stream(std::string("\x01\x02\x03\x04", 4));
    PalFile pal(stream);
    EXPECT_EQ(pal.colours[1][0], 16);
    EXPECT_EQ(pal.colours[1][1], 252);
    EXPECT_EQ(pal.colours[255][2], 252);
}
