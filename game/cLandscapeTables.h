#pragma once

#include "formats/ByteReader.h"

#include <array>
#include <cstdint>

class cGameExe;

// The numbers the landscape generator and the landscape functions read from
// the game: the executable's generator tables and the terrain tiles of
// "ICON.MAP". Gathered once into plain arrays so that a map build never looks
// anything up in the game files, and so that tests can build small synthetic
// sets by hand.
struct cLandscapeTables {
    // One interpolation entry; only the low byte of each of the game's 16-bit
    // values takes part.
    struct Pair {
        uint8_t ax, ay, bx, by;
    };

    static constexpr int stampCount = 21;
    static constexpr int pairCount = 42;         // two sets of 21
    static constexpr int landscapeValues = 81;   // autotiled values 0..80
    static constexpr int tileTypeCount = 83;     // tiles landscapeTile..+82
    static constexpr int spiceTileCount = 32;    // lone spice 49..64, thick 65..80
    static constexpr int spiceTileBase = 49;
    static constexpr int thickSpiceOffset = 16;

    std::array<int8_t, stampCount> stampOffsets{};
    std::array<Pair, pairCount> pairs{};
    // Byte 0 of the landscape record of each type: non-zero where spice may
    // lie. Every byte value has an entry (0 past the game's types), so the
    // generator looks map values up unchecked.
    std::array<uint8_t, 256> spiceAllowed{};
    std::array<int8_t, 256> stepX{};
    std::array<int8_t, 256> stepY{};
    // Low byte of each tileLandscapeTable entry: the landscape type of tile landscapeTile + i.
    std::array<uint8_t, tileTypeCount> tileTypes{};

    // Tile of each autotiled value as the generation's last step takes it: the
    // low 8 bits of W[(W[9] & 0xFF) + value].
    std::array<uint8_t, landscapeValues> generatedTiles{};
    // W[W[9] + 49 + i] & 0x1FF: the spice tiles the spice edits write.
    std::array<uint16_t, spiceTileCount> spiceTiles{};

    uint16_t slabTile = 0;
    uint16_t bloomTile = 0;
    uint16_t group6Tile = 0;
    uint16_t landscapeTile = 0;

    // Reads the tables out of the executable of a known build and the tile
    // index "ICON.MAP" (16-bit words W; W[g] is where group g starts). Throws
    // formats::Exception when a table or a tile group lies outside its file.
    static cLandscapeTables fromGame(const cGameExe& exe, const formats::ByteReader& iconMap);

    bool allowsSpice(uint8_t landscapeType) const {
        return spiceAllowed[landscapeType] != 0;
    }
};
