#pragma once

#include "game/cLandscapeTables.h"
#include "model/cMapCell.h"

#include <array>
#include <cstdint>
#include <string_view>

class cMapGenerator;

// The scenario's 64 x 64 cells with the landscape operations on them. The
// cells are made once and keep their overlays and occupants across rebuilds;
// a build only renews the terrain and applies the map lists again.
class cMapGrid {
public:
    static constexpr int side = 64;
    static constexpr int cells = side * side;
    static constexpr uint16_t landscapeSpice = 8;
    static constexpr uint16_t landscapeThickSpice = 9;
    static constexpr uint16_t landscapeBloom = 14;

    explicit cMapGrid(const cLandscapeTables& tables);

    // The cell at a position, or null outside the map.
    cMapCell* at(uint32_t position);
    const cMapCell* at(uint32_t position) const;
    cMapCell& operator[](uint16_t position) { return mCells[position]; }
    const cMapCell& operator[](uint16_t position) const { return mCells[position]; }

    // Generates the terrain of `seed` with `generator` and applies the lists
    // in the game's order: blooms, spice fields (drawing on the generator's
    // sequence), special cells.
    void build(cMapGenerator& generator, int seed, std::string_view fieldList, std::string_view bloomList,
               std::string_view specialList);

    uint16_t landscapeTypeAt(uint32_t position) const;
    void addSpiceField(uint16_t centre, cMapGenerator& random);
    void setSpiceAt(uint32_t position);
    void updateSpiceTile(uint32_t position);

    const cLandscapeTables& tables() const { return mTables; }

private:
    // The landscape type of every 9-bit tile number, as far as the tile
    // decides it; marked final where it goes before the occupant test.
    static constexpr uint16_t typeIsFinal = 0x100;
    uint16_t tileType(int tile) const;

    const cLandscapeTables& mTables;
    std::array<uint16_t, 512> mTileTypes;
    std::array<cMapCell, cells> mCells;
};
