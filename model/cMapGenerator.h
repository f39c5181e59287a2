#pragma once

#include "game/cLandscapeTables.h"
#include "model/cInterpolationPlan.h"

#include <array>
#include <cstdint>
#include <optional>

// SSE2 runs the interpolation sixteen blocks at a time and smooths and
// classifies sixteen cells at a time; HALVEX_SCALAR_GENERATOR builds the plain
// loops in the game's order instead, giving the same maps.
#if defined(__SSE2__) && !defined(HALVEX_SCALAR_GENERATOR)
#define HALVEX_GENERATOR_SIMD 1
#else
#define HALVEX_GENERATOR_SIMD 0
#endif

// The game's landscape generator: from a 16-bit seed it builds the 64 x 64
// terrain exactly as the game does, one byte per cell, ending as tile
// numbers. Its random state carries on after generation: the spice fields of
// the same build and later spice edits draw from it, so it lives as long as
// the map it made.
//
// Every step is public so that each can be checked on its own.
class cMapGenerator {
public:
    static constexpr int cells = 4096;
    // The generation reads up to 129 bytes past the last cell near the bottom
    // edge; they are always 0.
    static constexpr int mapBytes = cells + 129;
    static constexpr int coarseBytes = 273;

    explicit cMapGenerator(const cLandscapeTables& tables);

    // The seed as the game takes it: its low 16 bits as a signed number.
    static int16_t normalizeSeed(int seed);

    // One step of the random-number generator: a shift register over the
    // three state bytes. Inline: the generation calls it thousands of times.
    uint8_t random() {
        const uint8_t r2 = static_cast<uint8_t>((mR2 << 1) | ((mR0 >> 1) & 1));
        const uint8_t r1 = static_cast<uint8_t>((mR1 << 1) | (mR2 >> 7));
        const uint8_t bit = ((mR0 >> 2) ^ mR0 ^ (mR1 >> 7) ^ 1) & 1;
        const uint8_t r0 = static_cast<uint8_t>((mR0 >> 1) | (bit << 7));
        mR0 = r0;
        mR1 = r1;
        mR2 = r2;
        return r0 ^ r1;
    }
    void setState(uint8_t r0, uint8_t r1, uint8_t r2);
    std::array<uint8_t, 3> state() const { return {mR0, mR1, mR2}; }

    // Runs every step below in order; `map` then holds tile numbers.
    void generate(int seed);

    // The steps of generate, in order.
    void seedWith(int seed);
    void coarseHeights();
    void raise();
    void flatten();
    void placeCoarse();
    void interpolate();
    void smooth();
    void classify();
    void addSpice();
    void autotile();
    void applyTiles();

    // Moves a point given in 1/256 of a cell by a random step of at most
    // `distance`; an out-of-map step leaves it where it was.
    void moveRandomly(uint16_t& x, uint16_t& y, uint8_t distance);
    void addSpiceOnCell(uint16_t position);
    // One spice field's random cells around a spice cell; false when the
    // game's search for a cell inside the map would never end.
    bool addSpiceAround(uint8_t row, uint8_t column);

    int seed() const { return mSeed; }
    uint8_t at(uint32_t index) const { return index < mapBytes ? mMap[index] : 0; }
    std::array<uint8_t, mapBytes>& map() { return mMap; }
    const std::array<uint8_t, mapBytes>& map() const { return mMap; }
    std::array<uint8_t, coarseBytes>& coarse() { return mCoarse; }

private:
    uint8_t randomNibble() { return random() & 0x0F; }
    void stampCoarse(bool flatten);
    void spreadSpice(uint8_t& centre, uint8_t& neighbour) const;
    void interpolateInOrder();
    void interpolateAtEdge(int x, int y, const cLandscapeTables::Pair& pair);
#if HALVEX_GENERATOR_SIMD
    void interpolateSideBySide(const cInterpolationPlan& plan);
#endif
    bool anyCellTakesSpice() const;

    const cLandscapeTables& mTables;
    int mSeed = 0;
    uint8_t mR0 = 0, mR1 = 0, mR2 = 0;
    std::array<uint8_t, mapBytes> mMap{};
    std::array<uint8_t, coarseBytes> mCoarse{};
#if HALVEX_GENERATOR_SIMD
    // Made at the first interpolation, and again when the tables' pairs change.
    std::optional<cInterpolationPlan> mPlan;
#endif
};
