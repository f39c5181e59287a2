/*
 * Builds a 64 by 64 landscape from a 16-bit seed, drawing all its randomness from a 24-bit shift
 * register kept in three bytes. The finished cells are turned into tile numbers through
 * cLandscapeTables. generate runs the steps in a fixed order: seeding, coarse 16 by 16 heights,
 * raising and flattening stamps, spreading the coarse heights onto every fourth cell, midpoint
 * interpolation, 3 by 3 smoothing, sorting into class codes 0, 2, 4 and 6, spice codes 8 and 9,
 * neighbour autotiling, and a final table lookup. Every step works on mMap as the previous one
 * left it. All steps draw from the one random state, so changing their order, or how many random()
 * calls any of them makes, changes the map every seed produces.
 */
#include "scenario/cMapGenerator.h"

#include <algorithm>
#include <cstring>

namespace {

// Row and column both run 0-63. A cell index is row * 64 + column, which the code also writes as
// column | row << 6.
constexpr int side = 64;

// A neighbour outside the map counts as the cell itself, in smoothing and autotiling.
uint8_t valueOrSelf(const uint8_t* values, int row, int column, uint8_t self) {
    // Because an edge cell's missing neighbours equal the cell itself, they always match it in
    // autotiling and add its own value in smoothing.
    if (row < 0 || row >= side || column < 0 || column >= side)
        return self;
    return values[row * side + column];
}

bool autotileMatch(uint8_t c, uint8_t neighbour) {
    // The match is one-way. Code 4 accepts a neighbour of 6 and code 8 accepts a neighbour of 9,
    // but 6 does not accept 4 and 9 does not accept 8.
    return neighbour == c || (c == 4 && neighbour == 6) || (c == 8 && neighbour == 9);
}

// Each code owns a block of 16 values, offset by the four neighbour bits. For example, code 4 with
// bits 1011 (11) gives 12. Code 0 always gives 0, whatever its neighbours. An unlisted code gives
// just its bits.
uint8_t autotileValue(uint8_t c, uint8_t bits) {
    switch (c) {
    case 0: return 0;
    case 2: return 17 + bits;
    case 4: return 1 + bits;
    case 6: return 33 + bits;
    case 8: return 49 + bits;
    case 9: return 65 + bits;
    default: return bits;
    }
}

} // namespace

cMapGenerator::cMapGenerator(const cLandscapeTables& tables) : mTables(tables) {}

int16_t cMapGenerator::normalizeSeed(int seed) {
    // Keeps the low 16 bits and reads them as signed. For example, 70000 becomes 4464 and 0xFFFF
    // becomes -1.
    return static_cast<int16_t>(static_cast<uint16_t>(seed & 0xFFFF));
}

uint8_t cMapGenerator::random() {
    // The three bytes shift together as one register: r2 takes bit 1 of r0, r1 takes the top bit
    // of r2, and r0 takes a new top bit made from bits of r0 and r1. Each call returns the new r0
    // XOR the new r1.
    const uint8_t r2 = static_cast<uint8_t>((mR2 << 1) | ((mR0 >> 1) & 1));
    const uint8_t r1 = static_cast<uint8_t>((mR1 << 1) | (mR2 >> 7));
    const uint8_t bit = ((mR0 >> 2) ^ mR0 ^ (mR1 >> 7) ^ 1) & 1;
    const uint8_t r0 = static_cast<uint8_t>((mR0 >> 1) | (bit << 7));
    mR0 = r0;
    mR1 = r1;
    mR2 = r2;
    return r0 ^ r1;
}

void cMapGenerator::setState(uint8_t r0, uint8_t r1, uint8_t r2) {
    mR0 = r0;
    mR1 = r1;
    mR2 = r2;
}

void cMapGenerator::generate(int seed) {
    seedWith(seed);
    coarseHeights();
    raise();
    flatten();
    placeCoarse();
    interpolate();
    smooth();
    classify();
    addSpice();
    autotile();
    applyTiles();
}

void cMapGenerator::seedWith(int seed) {
    const int16_t s = normalizeSeed(seed);
    mSeed = s;
    // The seed's low byte, its high byte and a sign byte fill the state. For example, seed -1
    // gives FF FF FF and seed 256 gives 00 01 00.
    setState(static_cast<uint8_t>(s & 0xFF), static_cast<uint8_t>((s >> 8) & 0xFF), s < 0 ? 0xFF : 0x00);
    mMap.fill(0);
}

void cMapGenerator::coarseHeights() {
    // Each coarse value is randomNibble()'s result capped at 10. The last byte is forced to 0 and
    // draws nothing from the random state.
    for (int i = 0; i < coarseBytes - 1; ++i)
        mCoarse[i] = std::min<uint8_t>(randomNibble(), 10);
    mCoarse[coarseBytes - 1] = 0;
}

// Drops the stamp of offsets at a random spot of the coarse grid: raising adds
// a random height to each hit value, flattening sets it to a small one.
void cMapGenerator::stampCoarse(bool flatten) {
    // The stamp's centre is a random byte. Each offset is clamped into the coarse array, so stamps
    // near either end pile onto its first or last byte.
    const int base = random();
    for (int8_t offset : mTables.stampOffsets) {
        const int index = std::clamp(base + offset, 0, coarseBytes - 1);
        if (flatten)
            mCoarse[index] = random() & 0x03;
        else
            mCoarse[index] = (mCoarse[index] + randomNibble()) & 0x0F;
    }
}

void cMapGenerator::raise() {
    // The loop runs n + 1 times, so there is always at least one raising stamp.
    const int n = randomNibble();
    for (int i = 0; i <= n; ++i)
        stampCoarse(false);
}

void cMapGenerator::flatten() {
    // One to four flattening stamps.
    const int n = random() & 0x03;
    for (int i = 0; i <= n; ++i)
        stampCoarse(true);
}

void cMapGenerator::placeCoarse() {
    // Coarse value (by, bx) lands on cell (4 * by, 4 * bx). The other 3840 cells stay 0 until
    // interpolate fills them.
    for (int by = 0; by < 16; ++by)
        for (int bx = 0; bx < 16; ++bx)
            mMap[(4 * by) * side + 4 * bx] = mCoarse[by * 16 + bx] & 0x0F;
}

void cMapGenerator::interpolate() {
    for (int y = 0; y <= 60; y += 4) {
        for (int x = 0; x <= 60; x += 4) {
            // The pair set changes with each block of four columns: even blocks use set 1 and odd
            // blocks use set 0.
            const int set = (x / 4) % 2 == 0 ? 1 : 0;
            for (int e = 0; e < cLandscapeTables::stampCount; ++e) {
                const cLandscapeTables::Pair& pair = mTables.pairs[set * cLandscapeTables::stampCount + e];
                // The column is not masked here, so an endpoint past column 63 spills into the
                // next row before the midpoint is taken. A midpoint past the last cell is skipped.
                const uint32_t p1 = ((x + pair.ax) | ((y + pair.ay) << 6)) & 0xFFFF;
                const uint32_t p2 = ((x + pair.bx) | ((y + pair.by) << 6)) & 0xFFFF;
                const uint32_t mid = (p1 + p2) >> 1;
                if (mid >= cells)
                    continue;
                // The endpoints that are read mask their columns to six bits and so wrap within
                // their own row, unlike the unmasked positions that chose the midpoint.
                const uint32_t q1 = (((x + pair.ax) & 0x3F) | ((y + pair.ay) << 6)) & 0xFFFF;
                const uint32_t q2 = (((x + pair.bx) & 0x3F) | ((y + pair.by) << 6)) & 0xFFFF;
                // The average rounds up: for example, 3 and 4 give (3 + 4 + 1) >> 1 = 4.
                mMap[mid] = static_cast<uint8_t>((at(q1) + at(q2) + 1) >> 1);
            }
        }
    }
}

void cMapGenerator::smooth() {
    // The copy makes every cell average the values from before smoothing, not neighbours already
    // smoothed in this pass.
    uint8_t before[cells];
    std::memcpy(before, mMap.data(), cells);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const uint8_t self = before[row * side + column];
            int sum = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    sum += valueOrSelf(before, row + dr, column + dc, self);
            // The average truncates: for example, a sum of 44 gives 4.
            mMap[row * side + column] = static_cast<uint8_t>(sum / 9);
        }
    }
}

void cMapGenerator::classify() {
    // The rock level lies in 8-12, and the mountain level is 4 above it.
    const int rock = std::clamp(randomNibble(), uint8_t(8), uint8_t(12));
    const int mountain = rock + 4;
    // The game keeps the drift level below the rock level; drawn as 0 it
    // would otherwise wrap to 0xFFFF.
    const uint16_t drawnDrift = static_cast<uint16_t>((random() & 0x03) - 1);
    // For example, with rock 9 a draw of 0 wraps to 0xFFFF and is capped at 6, while a draw of 2
    // gives 1.
    const int drift = std::min<uint16_t>(drawnDrift, static_cast<uint16_t>(rock - 3));
    for (int i = 0; i < cells; ++i) {
        const int v = mMap[i];
        // For example, with rock 9: values over 13 become 6, values 9-13 become 4, values at or
        // below the drift level become 2, and all others become 0.
        if (v > mountain)
            mMap[i] = 6;
        else if (v >= rock)
            mMap[i] = 4;
        else if (v <= drift)
            mMap[i] = 2;
        else
            mMap[i] = 0;
    }
}

bool cMapGenerator::anyCellTakesSpice() const {
    for (int i = 0; i < cells; ++i)
        if (mTables.allowsSpice(mMap[i]))
            return true;
    return false;
}

void cMapGenerator::addSpice() {
    // The mask 0x2F allows counts of 0-15 and 32-47 only.
    int count = random() & 0x2F;
    // The game searches for a spice cell until it finds one; on a map without
    // any it would never stop.
    if (count != 0 && !anyCellTakesSpice())
        return;
    while (count != 0) {
        const uint8_t row = random() & 0x3F;
        const uint8_t column = random() & 0x3F;
        // A cell that cannot take spice is redrawn. Every retry consumes random values but does
        // not use up the count.
        if (!mTables.allowsSpice(mMap[row * side + column]))
            continue;
        // The cell gets 0-31 placements. Only those landing on the map count towards n, so each
        // miss costs another round of draws.
        const int n = random() & 0x1F;
        for (int k = 0; k < n;) {
            const uint8_t distance = random() & 0x3F;
            // Positions are in 8.8 fixed point, starting at the centre of the chosen cell: for
            // example, column 3 gives x = 896.
            uint16_t x = static_cast<uint16_t>(column * 256 + 128);
            uint16_t y = static_cast<uint16_t>(row * 256 + 128);
            moveRandomly(x, y, distance);
            // Back to a cell index: the whole-cell part of x is the column and the whole-cell part
            // of y is the row.
            const uint32_t p = (x >> 8) | ((y >> 8) << 6);
            if (p < cells) {
                addSpiceOnCell(static_cast<uint16_t>(p));
                ++k;
            }
        }
        --count;
    }
}

void cMapGenerator::moveRandomly(uint16_t& x, uint16_t& y, uint8_t distance) {
    if (distance == 0)
        return;
    // A random byte is halved until it is no greater than distance, which gives the step length.
    uint8_t d = random();
    while (d > distance)
        d >>= 1;
    const uint8_t dir = random();
    // dir indexes stepX and stepY with a full byte. The step is scaled by d / 8 and its low four
    // bits are cleared. y moves against stepY.
    const int dx = ((mTables.stepX[dir] * d) >> 3) & ~0x0F;
    const int dy = ((-(mTables.stepY[dir] * d)) >> 3) & ~0x0F;
    const uint16_t x2 = static_cast<uint16_t>(x + dx);
    const uint16_t y2 = static_cast<uint16_t>(y + dy);
    // A move past 0x4000 leaves the position where it was. This includes a move below 0, which
    // wraps to a large uint16_t value.
    if (x2 > 0x4000 || y2 > 0x4000)
        return;
    // A move that is taken snaps to the centre of the cell it lands in.
    x = static_cast<uint16_t>((x2 & 0xFF00) + 0x80);
    y = static_cast<uint16_t>((y2 & 0xFF00) + 0x80);
}

void cMapGenerator::addSpiceOnCell(uint16_t position) {
    uint8_t& cell = mMap[position];
    // Spice 8 is upgraded to 9. Any other cell that takes spice becomes 8, and a cell that cannot
    // take spice is left as it is. Only a cell that has become 9 spreads to its neighbours.
    if (cell == 8)
        cell = 9;
    if (cell != 9) {
        if (mTables.allowsSpice(cell))
            cell = 8;
        return;
    }
    const int row = position >> 6;
    const int column = position & 0x3F;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            // The game combines row and column with OR in 16 bits, so a column
            // past the edge can land on a cell of the same or the next row.
            const uint16_t q = static_cast<uint16_t>(static_cast<uint16_t>(r * side) | static_cast<uint16_t>(c));
            if (q >= cells)
                continue;
            if (!mTables.allowsSpice(mMap[q]))
                cell = 8;
            else if (mMap[q] != 9)
                mMap[q] = 8;
        }
    }
}

void cMapGenerator::autotile() {
    uint8_t before[cells];
    // Neighbour bits come from the codes as they were before autotiling, not from values already
    // rewritten in this pass.
    std::memcpy(before, mMap.data(), cells);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const uint8_t c = before[row * side + column];
            uint8_t bits = 0;
            // Up adds 1, right adds 2, down adds 4 and left adds 8, so a cell matching every
            // neighbour gets bits 15.
            if (autotileMatch(c, valueOrSelf(before, row - 1, column, c)))
                bits |= 1;
            if (autotileMatch(c, valueOrSelf(before, row, column + 1, c)))
                bits |= 2;
            if (autotileMatch(c, valueOrSelf(before, row + 1, column, c)))
                bits |= 4;
            if (autotileMatch(c, valueOrSelf(before, row, column - 1, c)))
                bits |= 8;
            mMap[row * side + column] = autotileValue(c, bits);
        }
    }
}

void cMapGenerator::applyTiles() {
    for (int i = 0; i < cells; ++i) {
        const uint8_t v = mMap[i];
        // A value with no entry in generatedTiles becomes tile 0.
        mMap[i] = v < cLandscapeTables::landscapeValues ? mTables.generatedTiles[v] : 0;
    }
}
