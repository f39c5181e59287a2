/*
 * Checks PalFile on palettes built by GameFileBuilder: six-bit components must scale by 4 into
 * eight bits, and a file one byte short of 256 three-byte colours must be refused with both sizes
 * in the message.
 */
#include "fixtures/GameFileBuilder.h"
#include "formats/Exception.h"
#include "formats/PalFile.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(PalFile, ScalesSixBitComponentsToEightBits) {
    GameFileBuilder::Bytes bytes = GameFileBuilder::palette({{63, 1, 0}, {10, 20, 30}});
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    PalFile pal(stream);
    formats::Palette palette = pal.getPalette();
    ASSERT_EQ(palette.size(), 256u);
    // 63 × 4 = 252 and 1 × 4 = 4; for the second colour, 30 × 4 = 120.
    EXPECT_EQ(palette[0].r, 252);
    EXPECT_EQ(palette[0].g, 4);
    EXPECT_EQ(palette[0].b, 0);
    EXPECT_EQ(palette[1].b, 120);
    EXPECT_EQ(palette[1].unused, 0);
}

TEST(PalFile, ATruncatedFileIsRefused) {
    GameFileBuilder::Bytes bytes = GameFileBuilder::palette();
    bytes.pop_back();
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    try {
        PalFile pal(stream);
        FAIL() << "a 767-byte palette was read";
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.message, "The palette holds 767 bytes; 256 colours need 768.");
    }
}
