/*
 * Tests IcnFile, built from an ICN tile set, a MAP group index and a palette. Tiles decode to 16
 * by 16 eight-bit surfaces, and each pixel's nibble picks an entry of that tile's sub-palette.
 * Groups read from the MAP data list tile numbers. Malformed input is refused with a
 * formats::Exception whose message names the bad section or group. Test data come from
 * GameFileBuilder, and refusal turns a constructor call into the exception's message.
 */
#include "fixtures/GameFileBuilder.h"
#include "formats/Exception.h"
#include "formats/IcnFile.h"

#include <gtest/gtest.h>

namespace {
using Bytes = GameFileBuilder::Bytes;

formats::Palette greyPalette() {
    // Entry i is grey level i, so each colour equals its index; the check on colors[200] relies on
    // this.
    formats::Palette palette;
    for (int i = 0; i < 256; ++i) palette.push_back(SDL_Color{uint8_t(i), uint8_t(i), uint8_t(i), 0});
    return palette;
}

std::array<uint8_t, 16> subPalette(uint8_t base) {
    std::array<uint8_t, 16> sub{};
    // Sixteen consecutive palette indices from base: subPalette(32) maps nibble 1 to 33 and nibble
    // 15 to 47.
    for (int i = 0; i < 16; ++i) sub[i] = static_cast<uint8_t>(base + i);
    return sub;
}

Bytes tile(uint8_t left, uint8_t right) {
    Bytes pixels;
    // 256 pixels make a 16 by 16 tile, alternating left and right values along each row.
    for (int i = 0; i < 256; ++i) pixels.push_back(i % 2 ? right : left);
    return pixels;
}

Bytes sampleIcn() {
    // Tile 2 selects sub-palette 7, although only three sub-palettes exist, so its surface cannot
    // be built.
    return GameFileBuilder::icn({tile(1, 15), tile(0, 3), tile(2, 2)}, {subPalette(0), subPalette(16), subPalette(32)},
                                {2, 0, 7});
}

// Three groups: tiles {0, 1}, {2} and {1, 2, 0}.
Bytes sampleMap() { return GameFileBuilder::map({{0, 1}, {2}, {1, 2, 0}}); }

// Returns "(accepted)" when the constructor throws nothing, so the message comparison fails
// visibly.
std::string refusal(const Bytes& icn, const Bytes& map, const std::string& location = "IcnFile") {
    try {
        IcnFile file(icn, map, greyPalette());
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.location, location) << e.message;
        return e.message;
    }
    return "(accepted)";
}

void put32BE(Bytes& bytes, size_t at, uint32_t value) {
    // Writes the value into bytes at to at + 3, most significant byte first.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}
} // namespace

TEST(IcnFile, DecodesTilesThroughTheirSubPalettes) {
    IcnFile icn(sampleIcn(), sampleMap(), greyPalette());
    EXPECT_EQ(icn.tileCount, 3u);
    SurfacePtr surface = icn.getTileSurface(0);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, 16);
    EXPECT_EQ(surface->h, 16);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    EXPECT_EQ(pixels[0], 33) << "byte 0x1F with sub-palette 2: left pixel RPAL[33]";
    EXPECT_EQ(pixels[1], 47) << "right pixel RPAL[47]";
    EXPECT_EQ(pixels[15 * surface->pitch + 15], 47);
    EXPECT_EQ(surface->format->palette->colors[200].r, 200);
    EXPECT_FALSE(surface->flags & SDL_SRCCOLORKEY);
    // Valid tile numbers run from 0 to tileCount - 1.
    EXPECT_FALSE(icn.getTileSurface(3)) << "tile number equal to the tile count";
    EXPECT_FALSE(icn.getTileSurface(2)) << "sub-palette 7 does not exist";
}

TEST(IcnFile, ReadsTheGroups) {
    IcnFile icn(sampleIcn(), sampleMap(), greyPalette());
    EXPECT_EQ(icn.groupCount(), 3u);
    EXPECT_EQ(icn.getTileGroup(0), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(icn.getTileGroup(2), (std::vector<uint32_t>{1, 2, 0}));
    // A group number past the last group gives an empty list rather than throwing.
    EXPECT_TRUE(icn.getTileGroup(3).empty());
    // Words 3, 5, 7: groups of words 3-4, 5-6 and 7 to the end.
    IcnFile direct(sampleIcn(), Bytes{3, 0, 5, 0, 7, 0, 0, 0, 1, 0, 2, 0, 0, 0, 1, 0, 2, 0}, greyPalette());
    EXPECT_EQ(direct.getTileGroup(0), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(direct.getTileGroup(2), (std::vector<uint32_t>{1, 2}));
}

// A zeroed index or one naming tiles the set lacks would draw the wrong
// tiles without a word; the failure says which group and byte.
TEST(IcnFile, RefusesMalformedMaps) {
    const std::string tooShort = "This *.map-File is too short!";
    struct Case {
        Bytes map;
        std::string message;
        const char* why;
    };
    const Case cases[] = {
        {{3}, tooShort, "no whole word"},
        {{4, 0, 4, 0}, tooShort, "more index words than the file holds"},
        {{0x00, 0x80, 0, 0}, tooShort, "2 x n must not wrap in 16 bits"},
        {{2, 0, 9, 0, 5, 0}, tooShort, "a group ending past the file"},
        {{2, 0, 1, 0, 5, 0}, tooShort, "a group whose start lies after its end wraps"},
        {{0, 0, 0, 0}, "The *.map-File holds no groups (its first word is 0).", "zeroed"},
        {{2, 0, 3, 0, 2, 0, 1, 0, 3, 0},
         "Group 1 names tile 3 at byte 8, but the ICN-File holds 3 tiles.", "a tile past the set"},
    };
    // These failures must report IcnFile::mapLocation as their location, not the default
    // "IcnFile".
    for (const Case& c : cases) EXPECT_EQ(refusal(sampleIcn(), c.map, IcnFile::mapLocation), c.message) << c.why;
}

TEST(IcnFile, RefusesSectionsThatLieAboutTheirLengths) {
    Bytes good = sampleIcn();
    // Length of the SSET section the builder writes for three tiles. RPAL starts at 32 + sset, and
    // RTBL follows RPAL's 8 header bytes and its 48 bytes of three 16-entry sub-palettes. Each
    // case writes a section's length 4 bytes after its start.
    uint32_t sset = 8 + 3 * 128;
    size_t rpalAt = 32 + sset, rtblAt = rpalAt + 8 + 48;
    auto with = [&](size_t at, uint32_t value) {
        Bytes bytes = good;
        put32BE(bytes, at, value);
        return bytes;
    };
    Bytes noTag = good;
    // Spoils the SSET tag, which the first check looks for.
    noTag[25] = 'X';
    // RTBL claims only 2 bytes and the file is cut by one byte, so the claimed length fits the
    // file but is too small for the table.
    Bytes tinyRtbl = with(rtblAt + 4, 2);
    tinyRtbl.resize(tinyRtbl.size() - 1);
    struct Case {
        Bytes icn;
        std::string message;
    };
    // Each case breaks one tag or length, and the message names the first check that fails. For
    // example, shortening SSET by 4 makes RPAL impossible to find.
    const Case cases[] = {
        {Bytes(good.begin(), good.begin() + 31), "Invalid ICN-File: No SSET-Section found!"},
        {noTag, "Invalid ICN-File: No SSET-Section found!"},
        {with(28, 0xFFFFFFF0), "Invalid ICN-File: SSET-Section is bigger than ICN-File!"},
        {with(28, sset - 4), "Invalid ICN-File: No RPAL-Section found!"},
        {with(rpalAt + 4, 0x7FFFFFFF), "Invalid ICN-File: RPAL-Section is bigger than ICN-File!"},
        {with(rpalAt + 4, 40), "Invalid ICN-File: No RTBL-Section found!"},
        {with(rtblAt + 4, 4), "Invalid ICN-File: RTBL-Section is bigger than ICN-File!"},
        {tinyRtbl, "Invalid ICN-File: RTBL-Section is too small!"},
        {Bytes(good.begin(), good.begin() + rtblAt + 6), "Invalid ICN-File: No RTBL-Section found!"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.icn, sampleMap()), c.message);
}

TEST(IcnFile, AnEmptyTileSetHasNoTiles) {
    // No tiles, one sub-palette, an empty tile-to-palette list and a MAP holding one empty group
    // still load without error.
    IcnFile icn(GameFileBuilder::icn({}, {subPalette(0)}, {}), GameFileBuilder::map({{}}), greyPalette());
    EXPECT_EQ(icn.tileCount, 0u);
    EXPECT_FALSE(icn.getTileSurface(0));
}
