/*
 * Lays out the scenario grid's terrain from the generator's map bytes, then applies blooms, spice
 * fields and special cells, keeping spice tiles joined to their neighbours. A table of the types
 * of all 512 tile numbers, filled in the constructor, feeds landscapeTypeAt, which every spice
 * step consults. setSpiceAt rewrites one cell and then retiles it and its four neighbours through
 * updateSpiceTile. Spice fields draw bits from the generator passed to build, so they must follow
 * generate on that same generator.
 */
#include "model/cMapGrid.h"

#include "model/cMapGenerator.h"
#include "model/cMapList.h"

#include <algorithm>
#include <cstdlib>

cMapGrid::cMapGrid(const cLandscapeTables& tables) : mTables(tables) {
    for (int i = 0; i < cells; ++i)
        mCells[i].position = static_cast<uint16_t>(i);
    for (int tile = 0; tile < 512; ++tile)
        mTileTypes[tile] = tileType(tile);
}

uint16_t cMapGrid::tileType(int c) const {
    if (c == mTables.slabTile)
        return typeIsFinal | 10;
    if (c == mTables.bloomTile || c == mTables.bloomTile + 1)
        return typeIsFinal | landscapeBloom;
    if (c > mTables.group6Tile && c < mTables.group6Tile + 75)
        return typeIsFinal | 11;
    // A structure standing on the cell decides from here on.
    if (((c >> 1) & 0x7F) == mTables.group6Tile)
        return 13;
    // Tile numbers below landscapeTile or past the table read as type 4.
    const int index = c - mTables.landscapeTile;
    if (index < 0 || index >= cLandscapeTables::tileTypeCount)
        return 4;
    return mTables.tileTypes[index];
}

cMapCell* cMapGrid::at(uint32_t position) {
    return position < cells ? &mCells[position] : nullptr;
}

const cMapCell* cMapGrid::at(uint32_t position) const {
    return position < cells ? &mCells[position] : nullptr;
}

void cMapGrid::build(cMapGenerator& generator, int seed, std::string_view fieldList, std::string_view bloomList,
                     std::string_view specialList) {
    generator.generate(seed);
    const auto& map = generator.map();
    for (int i = 0; i < cells; ++i)
        mCells[i].tile = map[i];
    // Blooms and special cells only change what the cell shows; a unit or
    // structure standing there stays on it.
    cMapList::forEachCell(bloomList, [&](uint16_t p) { mCells[p].overlayTile = mTables.bloomTile; });
    cMapList::forEachCell(fieldList, [&](uint16_t p) { addSpiceField(p, generator); });
    cMapList::forEachCell(specialList, [&](uint16_t p) { mCells[p].overlayTile = mTables.bloomTile + 1; });
}

uint16_t cMapGrid::landscapeTypeAt(uint32_t position) const {
    if (position >= cells)
        return 0;
    const cMapCell& cell = mCells[position];
    // The 9-bit mask indexes the table; a non-final type gives way to a structure occupant, which
    // reads as 12, and the final bit is dropped by the 0xFF mask.
    const uint16_t type = mTileTypes[cell.shownTile() & 0x1FF];
    if (!(type & typeIsFinal) && cell.occupant && cell.occupant->isStructure())
        return 12;
    return type & 0xFF;
}

void cMapGrid::addSpiceField(uint16_t centre, cMapGenerator& random) {
    const int x = centre & 0x3F;
    const int y = centre >> 6;
    for (int row = y - 5; row <= y + 5; ++row) {
        for (int dx = -5; dx <= 5; ++dx) {
            // Rows and columns past the edge are combined as the game does, in
            // 16 bits with OR; such cells lie far from the centre.
            const uint16_t q = static_cast<uint16_t>(static_cast<uint16_t>(x + dx) | static_cast<uint16_t>(row * side));
            const int distX = std::abs(x - (q & 0x3F));
            const int distY = std::abs(y - (q >> 6));
            // Larger offset plus half the smaller approximates a circle: offsets 4 and 3 give 4 +
            // 1 = 5, a border cell.
            const int d = std::max(distX, distY) + std::min(distX, distY) / 2;
            // A random bit is drawn only for border cells at d == 5, so the count of draws, and
            // the generator's later sequence, depends on the field's cells.
            const bool taken = d < 5 || (d == 5 && (random.random() & 1) == 1);
            // Cells already spice are left for the centre step; positions past the map read as
            // type 0 here and setSpiceAt then ignores them.
            if (taken && landscapeTypeAt(q) != landscapeSpice)
                setSpiceAt(q);
        }
    }
    // The loop has already made a sand centre spice, or skipped it as spice, so this call leaves a
    // sand or spice centre as thick spice.
    setSpiceAt(centre);
}

void cMapGrid::setSpiceAt(uint32_t position) {
    if (position >= cells)
        return;
    const uint16_t type = landscapeTypeAt(position);
    // Spice thickens, types 0 and 2 become plain spice, and any other type is left alone without
    // retiling its neighbours.
    if (type == landscapeSpice)
        mCells[position].tile = mTables.spiceTiles[cLandscapeTables::thickSpiceOffset];
    else if (type == 0 || type == 2)
        mCells[position].tile = mTables.spiceTiles[0];
    else
        return;
    updateSpiceTile(position);
    updateSpiceTile(position + 1);
    updateSpiceTile(position - 1);
    updateSpiceTile(position - side);
    updateSpiceTile(position + side);
}

void cMapGrid::updateSpiceTile(uint32_t position) {
    // Masking to 12 bits wraps a neighbour past either end, so position 0 minus 1 is retiled as
    // cell 4095.
    const uint16_t p = static_cast<uint16_t>(position & 0x0FFF);
    const uint16_t type = landscapeTypeAt(p);
    if (type != landscapeSpice && type != landscapeThickSpice)
        return;
    // Thick spice joins only thick neighbours; plain spice joins plain or thick ones.
    const auto joins = [&](uint16_t neighbour) {
        const uint16_t t = landscapeTypeAt(neighbour);
        return t == landscapeThickSpice || (type == landscapeSpice && t == landscapeSpice);
    };
    // Bits 1, 2, 4 and 8 mark joins above, right, below and left; plain spice joined above and
    // left takes spiceTiles[9].
    int bits = 0;
    // In 16 bits a step above the top row lands past the map and reads as type 0, but a step right
    // from column 63 reaches the next row's column 0.
    if (joins(static_cast<uint16_t>(p - side)))
        bits |= 1;
    if (joins(static_cast<uint16_t>(p + 1)))
        bits |= 2;
    if (joins(static_cast<uint16_t>(p + side)))
        bits |= 4;
    if (joins(static_cast<uint16_t>(p - 1)))
        bits |= 8;
    const int base = type == landscapeSpice ? 0 : cLandscapeTables::thickSpiceOffset;
    mCells[p].tile = mTables.spiceTiles[base + bits];
}
