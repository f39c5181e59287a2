#include "model/cInterpolationPlan.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int side = 64;
constexpr int stampCount = cLandscapeTables::stampCount;

struct Offsets {
    int first, second, mid;
};

// Inside the map a pair's cells are plain offsets from the block's corner.
Offsets offsetsOf(const cLandscapeTables::Pair& pair) {
    const int first = pair.ay * side + pair.ax;
    const int second = pair.by * side + pair.bx;
    return {first, second, (first + second) >> 1};
}

bool samePair(const cLandscapeTables::Pair& a, const cLandscapeTables::Pair& b) {
    return a.ax == b.ax && a.ay == b.ay && a.bx == b.bx && a.by == b.by;
}

// The furthest cell any pair reaches from its block's corner; an average
// lies between the cells it reads.
int furthestCell(const cInterpolationPlan::Pairs& pairs) {
    int furthest = 0;
    for (const cLandscapeTables::Pair& pair : pairs)
        furthest = std::max({furthest, offsetsOf(pair).first, offsetsOf(pair).second});
    return furthest;
}

std::array<uint8_t, cInterpolationPlan::lanes> laneBytes(int set, bool bothSets) {
    std::array<uint8_t, cInterpolationPlan::lanes> bytes{};
    for (int block = 0; block < cInterpolationPlan::lanes; ++block)
        bytes[block] = bothSets || cInterpolationPlan::setOf(4 * block) == set ? 0xFF : 0x00;
    return bytes;
}

// Names every average by what it averages, so that two cells hold the same
// name exactly when they hold the same value for any corners: an average of
// the same two names (in either order) gets the same name.
class AverageNames {
public:
    explicit AverageNames(uint32_t firstFree) : mNext(firstFree) {}

    uint32_t of(uint32_t a, uint32_t b) {
        const uint64_t key = uint64_t(std::min(a, b)) << 32 | std::max(a, b);
        size_t slot = (key * 0x9E3779B97F4A7C15ULL) >> (64 - tableBits);
        while (mKeys[slot] != 0 && mKeys[slot] != key)
            slot = (slot + 1) & (mKeys.size() - 1);
        if (mKeys[slot] == 0) {
            mKeys[slot] = key;
            mNames[slot] = mNext++;
        }
        return mNames[slot];
    }

private:
    // Room for both orders of a whole band (2 x 16 blocks x 21 averages) at
    // most a third full.
    static constexpr int tableBits = 11;
    std::vector<uint64_t> mKeys = std::vector<uint64_t>(size_t(1) << tableBits);
    std::vector<uint32_t> mNames = std::vector<uint32_t>(size_t(1) << tableBits);
    uint32_t mNext;
};

} // namespace

cInterpolationPlan::cInterpolationPlan(const Pairs& pairs) : mPairs(pairs) {
    addSteps();
    limitBands();
    addSingles();
    mSideBySide = std::any_of(mBlocksSideBySide.begin(), mBlocksSideBySide.end(), [](int n) { return n > 0; });
    for (int band = 0; band < bands && mSideBySide; ++band) {
        const int blocks = mBlocksSideBySide[band];
        const bool checked = std::find(mBlocksSideBySide.begin(), mBlocksSideBySide.begin() + band, blocks) !=
                             mBlocksSideBySide.begin() + band;
        if (blocks > 0 && !checked)
            mSideBySide = endsAsInOrder(blocks);
    }
}

bool cInterpolationPlan::madeFor(const Pairs& pairs) const {
    return std::equal(pairs.begin(), pairs.end(), mPairs.begin(), samePair);
}

// Both sets in one step where their pairs agree; otherwise the even blocks'
// set, then the odd blocks', as the game's order meets them.
void cInterpolationPlan::addSteps() {
    const auto add = [this](const cLandscapeTables::Pair& pair, int set, bool bothSets) {
        const Offsets o = offsetsOf(pair);
        mSteps[mStepCount++] = {planeIndex(o.first), planeIndex(o.second), planeIndex(o.mid), laneBytes(set, bothSets)};
    };
    for (int e = 0; e < stampCount; ++e) {
        const cLandscapeTables::Pair& even = mPairs[setOf(0) * stampCount + e];
        const cLandscapeTables::Pair& odd = mPairs[setOf(4) * stampCount + e];
        const bool same = samePair(even, odd);
        add(even, setOf(0), same);
        if (!same)
            add(odd, setOf(4), false);
    }
}

// A band's blocks go side by side up to the first whose pairs reach past the
// map, and only while every lane of every step stays inside its plane.
void cInterpolationPlan::limitBands() {
    std::array<int, 2> reachX{}, reachY{};
    for (int e = 0; e < cLandscapeTables::pairCount; ++e) {
        const cLandscapeTables::Pair& pair = mPairs[e];
        const int set = e / stampCount;
        reachX[set] = std::max({reachX[set], int(pair.ax), int(pair.bx)});
        reachY[set] = std::max({reachY[set], int(pair.ay), int(pair.by)});
    }
    const int furthest = furthestCell(mPairs) / 4;
    for (int band = 0; band < bands; ++band) {
        const int y = 4 * band;
        int blocks = 0;
        while (blocks < lanes) {
            const int set = setOf(4 * blocks);
            if (4 * blocks + reachX[set] >= side || y + reachY[set] >= side)
                break;
            ++blocks;
        }
        const bool insidePlanes = band * 4 * lanes + furthest + lanes <= planeBytes;
        mBlocksSideBySide[band] = insidePlanes ? blocks : 0;
    }
}

// Worked out once with the game's 16-bit arithmetic, as the edges need it.
void cInterpolationPlan::addSingles() {
    constexpr uint32_t mapBytes = side * side + 129;
    constexpr uint16_t zero = planeIndex(4 * planeBytes - 1);
    const auto index = [&](uint32_t cell) { return cell < mapBytes ? uint16_t(planeIndex(cell)) : zero; };
    int singleBlocks = 0;
    for (int blocks : mBlocksSideBySide)
        singleBlocks += lanes - blocks;
    mSingles.reserve(size_t(singleBlocks * stampCount));
    for (int band = 0; band < bands; ++band) {
        mSinglesStart[band] = int(mSingles.size());
        const int y = 4 * band;
        for (int x = 4 * mBlocksSideBySide[band]; x < side; x += 4)
            for (int e = 0; e < stampCount; ++e)
                if (const auto a = averageAt(x, y, mPairs[setOf(x) * stampCount + e]))
                    mSingles.push_back({index(a->mid), index(a->first), index(a->second)});
    }
    mSinglesStart[bands] = int(mSingles.size());
}

// Runs the first `blocks` blocks of a band both ways on names instead of
// heights: the game's order, and the steps with all lanes reading before any
// writes, as a vector instruction does.
bool cInterpolationPlan::endsAsInOrder(int blocks) const {
    const size_t cellCount = size_t(4 * blocks + furthestCell(mPairs) + 1);
    std::vector<uint32_t> inOrder(cellCount), sideBySide(cellCount);
    // Names from 1: a key of 0 marks a free slot.
    for (size_t cell = 0; cell < cellCount; ++cell)
        inOrder[cell] = sideBySide[cell] = uint32_t(cell + 1);
    AverageNames names{uint32_t(cellCount + 1)};

    for (int block = 0; block < blocks; ++block) {
        const int set = setOf(4 * block);
        for (int e = 0; e < stampCount; ++e) {
            const Offsets o = offsetsOf(mPairs[set * stampCount + e]);
            inOrder[4 * block + o.mid] = names.of(inOrder[4 * block + o.first], inOrder[4 * block + o.second]);
        }
    }
    const auto cellOf = [](int planeIndex) { return 4 * (planeIndex % planeBytes) + planeIndex / planeBytes; };
    for (int i = 0; i < mStepCount; ++i) {
        const Step& step = mSteps[i];
        std::array<uint32_t, lanes> results{};
        for (int block = 0; block < blocks; ++block)
            if (step.taken[block])
                results[block] = names.of(sideBySide[4 * block + cellOf(step.first)],
                                          sideBySide[4 * block + cellOf(step.second)]);
        for (int block = 0; block < blocks; ++block)
            if (step.taken[block])
                sideBySide[4 * block + cellOf(step.mid)] = results[block];
    }
    return inOrder == sideBySide;
}
