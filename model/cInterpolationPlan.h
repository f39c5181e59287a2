#pragma once

#include "game/cLandscapeTables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// How the generator's interpolation runs the blocks of a band side by side.
//
// The game fills each 4 x 4 block from its corners, block after block, with
// 21 averages of two cells each. Every block of a band does the same 21
// averages at its own place, so with the map split into four planes (the
// columns of each remainder of four) one byte average of sixteen lanes does
// one step for sixteen blocks. That changes the order of the steps; the plan
// proves for the tables it is given that the blocks still end with the cells
// the game's order gives (it compares the averages each cell ends as, not
// merely who wrote it last, since neighbouring blocks write the cells they
// share twice with the same value). Blocks whose cells reach past the last
// row or column go through the game's 16-bit arithmetic, one at a time and
// in the game's order, after the blocks before them.
class cInterpolationPlan {
public:
    using Pairs = std::array<cLandscapeTables::Pair, cLandscapeTables::pairCount>;

    static constexpr int bands = 16;
    static constexpr int lanes = 16;

    // One average as the game computes it for the block at (x, y): the cell
    // it writes and the two it reads, each a map index.
    struct Average {
        uint32_t mid, first, second;
    };
    // The game's 16-bit arithmetic; nothing when the written cell lies past
    // the map. A read past the map's bytes sees 0. Inline: the blocks at the
    // edges run it hundreds of times a map.
    static std::optional<Average> averageAt(int x, int y, const cLandscapeTables::Pair& pair) {
        const uint32_t p1 = ((x + pair.ax) | ((y + pair.ay) << 6)) & 0xFFFF;
        const uint32_t p2 = ((x + pair.bx) | ((y + pair.by) << 6)) & 0xFFFF;
        const uint32_t mid = (p1 + p2) >> 1;
        if (mid >= 64 * 64)
            return std::nullopt;
        const uint32_t q1 = (((x + pair.ax) & 0x3F) | ((y + pair.ay) << 6)) & 0xFFFF;
        const uint32_t q2 = (((x + pair.bx) & 0x3F) | ((y + pair.by) << 6)) & 0xFFFF;
        return Average{mid, q1, q2};
    }

    // Which interpolation pairs the block at column x takes.
    static int setOf(int x) { return (x / 4) % 2 == 0 ? 1 : 0; }

    explicit cInterpolationPlan(const Pairs& pairs);

    bool madeFor(const Pairs& pairs) const;
    // False when the side-by-side order could end differently for these
    // tables; the generator then keeps the game's order throughout.
    bool sideBySide() const { return mSideBySide; }

    // The map as four planes of its columns modulo four, padded so that a
    // step's sixteen lanes read and write inside its plane: cell p lies in
    // plane p % 4 at p / 4, and the blocks of a band are neighbours there.
    static constexpr int planeBytes = 68 * 16;
    static constexpr int planeIndex(uint32_t cell) { return int(cell & 3) * planeBytes + int(cell >> 2); }

    // One step of a band: the same average for the blocks whose lane byte is
    // 0xFF, given as plane indexes from the band's first cell.
    struct Step {
        int first, second, mid;
        std::array<uint8_t, lanes> taken;
    };
    const std::array<Step, 2 * cLandscapeTables::stampCount>& steps() const { return mSteps; }
    int stepCount() const { return mStepCount; }
    // How many blocks at the start of each band go side by side; the rest
    // follow one by one.
    int blocksSideBySide(int band) const { return mBlocksSideBySide[band]; }

    // An average of the blocks that follow one by one, as plane indexes; a
    // read past the map's bytes reads a padding byte that stays 0.
    struct Single {
        uint16_t mid, first, second;
    };
    const Single* singlesBegin(int band) const { return mSingles.data() + mSinglesStart[band]; }
    const Single* singlesEnd(int band) const { return mSingles.data() + mSinglesStart[band + 1]; }

private:
    void addSteps();
    void limitBands();
    void addSingles();
    bool endsAsInOrder(int blocks) const;

    Pairs mPairs;
    std::array<Step, 2 * cLandscapeTables::stampCount> mSteps{};
    int mStepCount = 0;
    std::array<int, bands> mBlocksSideBySide{};
    std::vector<Single> mSingles;
    std::array<int, bands + 1> mSinglesStart{};
    bool mSideBySide = false;
};
