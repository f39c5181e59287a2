/*
 * Copies the generator tables from the executable and the terrain tile numbers from the ICON.MAP
 * word index into a plain value. Index-based tables are filled entry by entry through cGameExe
 * accessors. Tile numbers are found by first reading a group's start word and then a word relative
 * to that start. Only the low bits the game itself uses are kept.
 */
#include "game/cLandscapeTables.h"

#include "game/cGameExe.h"

namespace {

// Word i lies at byte 2i and is read little-endian.
uint16_t word(const formats::ByteReader& iconMap, uint32_t index) { return iconMap.peekUint16LE(size_t(index) * 2); }

// The first word of group g is W[W[g]].
uint16_t groupTile(const formats::ByteReader& iconMap, uint16_t group, uint16_t k) {
    // Worked example: if W[9] = 100, then groupTile(map, 9, 49) reads W[149].
    return word(iconMap, uint32_t(word(iconMap, group)) + k);
}

} // namespace

cLandscapeTables cLandscapeTables::fromGame(const cGameExe& exe, const formats::ByteReader& iconMap) {
    cLandscapeTables t;
    for (uint16_t j = 0; j < stampCount; ++j)
        t.stampOffsets[j] = exe.stampOffset(j);
    for (uint16_t e = 0; e < pairCount; ++e) {
        const cGameExe::GeneratorPair pair = exe.generatorPair(e);
        t.pairs[e] = {pair.ax, pair.ay, pair.bx, pair.by};
    }
    for (uint16_t type = 0; type < cGameExe::landscapeTypeCount; ++type)
        t.spiceAllowed[type] = exe.landscapeByte(type, 0);
    for (int dir = 0; dir < 256; ++dir) {
        t.stepX[dir] = exe.stepX(static_cast<uint8_t>(dir));
        t.stepY[dir] = exe.stepY(static_cast<uint8_t>(dir));
    }
    for (uint16_t i = 0; i < tileTypeCount; ++i)
        t.tileTypes[i] = static_cast<uint8_t>(exe.tileLandscape(i) & 0xFF);

    constexpr uint16_t landscapeGroup = 9;
    // The generation's last step takes the group start's low byte only.
    const uint32_t generationBase = word(iconMap, landscapeGroup) & 0xFF;
    for (uint16_t v = 0; v < landscapeValues; ++v)
        t.generatedTiles[v] = static_cast<uint8_t>(word(iconMap, generationBase + v) & 0xFF);
    for (uint16_t i = 0; i < spiceTileCount; ++i)
        t.spiceTiles[i] = groupTile(iconMap, landscapeGroup, spiceTileBase + i) & 0x1FF;
    t.slabTile = groupTile(iconMap, 8, 2);
    t.bloomTile = groupTile(iconMap, 10, 0);
    t.group6Tile = groupTile(iconMap, 6, 0);
    t.landscapeTile = groupTile(iconMap, landscapeGroup, 0);
    return t;
}
