#include "model/cMapGenerator.h"

#include <algorithm>
#include <cstring>

#if HALVEX_GENERATOR_SIMD
#include <emmintrin.h>
#endif

namespace {

constexpr int side = 64;

// The random state is 24 bits. A search whose every failed try draws the same
// number of values and changes nothing else has, after this many failures in
// a row, come back to a state it was in: the game would search for ever.
// Stopping there alters no map that the game itself finishes.
constexpr uint32_t failuresThatRepeat = uint32_t(1) << 24;

// A neighbour outside the map counts as the cell itself, in smoothing and autotiling.
uint8_t valueOrSelf(const uint8_t* values, int row, int column, uint8_t self) {
    if (row < 0 || row >= side || column < 0 || column >= side)
        return self;
    return values[row * side + column];
}

// The neighbours of a border cell outside the map count as the cell itself:
// the cells inside, plus the cell once for each one missing.
uint8_t smoothedBorderCell(const uint8_t* values, int row, int column) {
    const int top = std::max(row - 1, 0), bottom = std::min(row + 1, side - 1);
    const int left = std::max(column - 1, 0), right = std::min(column + 1, side - 1);
    int sum = 0;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            sum += values[r * side + c];
    const int missing = 9 - (bottom - top + 1) * (right - left + 1);
    return static_cast<uint8_t>((sum + missing * values[row * side + column]) / 9);
}

// Branch-free: on generated terrain these tests go either way at random.
uint8_t autotileMatch(uint8_t c, uint8_t neighbour) {
    return static_cast<uint8_t>((neighbour == c) | ((c == 4) & (neighbour == 6)) | ((c == 8) & (neighbour == 9)));
}

// The autotiled value is a base for the landscape plus the joined sides;
// sand (0) has a single tile and values outside the landscape keep only the
// sides. Arithmetic rather than a table so that whole rows go at once.
uint8_t autotileValue(uint8_t c, uint8_t bits) {
    const auto when = [](bool test, uint8_t value) { return static_cast<uint8_t>(value & -static_cast<uint8_t>(test)); };
    const uint8_t base = when(c == 2, 17) | when(c == 4, 1) | when(c == 6, 33) | when(c == 8, 49) | when(c == 9, 65);
    return when(c != 0, static_cast<uint8_t>(base + bits));
}

// Sixteen cells at once with the compiler's vector extension; comparisons
// give all ones (0xFF) per matching byte.
typedef uint8_t Bytes16 __attribute__((vector_size(16)));

Bytes16 load16(const uint8_t* at) {
    Bytes16 v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

Bytes16 autotile16(const uint8_t* value, const uint8_t* alias) {
    const Bytes16 c = load16(value);
    const auto match = [&](ptrdiff_t offset) {
        return reinterpret_cast<Bytes16>((load16(value + offset) == c) | (load16(alias + offset) == c));
    };
    const Bytes16 bits = (match(-side) & 1) | (match(1) & 2) | (match(side) & 4) | (match(-1) & 8);
    const auto when = [&](uint8_t landscape, uint8_t base) { return reinterpret_cast<Bytes16>(c == landscape) & base; };
    const Bytes16 base = when(2, 17) | when(4, 1) | when(6, 33) | when(8, 49) | when(9, 65);
    return (base + bits) & reinterpret_cast<Bytes16>(c != 0);
}

// The first and last cell of every row take the slow road, where missing
// neighbours count as the cell itself; whole rows handle the rest.
template <typename Visit>
void forEachSideCell(Visit&& visit) {
    for (int row = 0; row < side; ++row) {
        visit(row, 0);
        visit(row, side - 1);
    }
}

// The top or bottom row of the smoothing, `inner` the row next to it: the
// three neighbours beyond it count as the cell itself. The first and last
// cells are left to the side pass.
void smoothEdgeRow(const uint8_t* row, const uint8_t* inner, uint8_t* out) {
    uint16_t columnSums[side];
    for (int column = 0; column < side; ++column)
        columnSums[column] = static_cast<uint16_t>(row[column] + inner[column]);
    for (int column = 1; column < side - 1; ++column)
        out[column] = static_cast<uint8_t>(
            (columnSums[column - 1] + columnSums[column] + columnSums[column + 1] + 3 * row[column]) / 9);
}

int bitLength(uint8_t v) {
    return 32 - __builtin_clz(v | 1u);
}

// The game halves a random step until it is no longer than the distance (at
// least 1). Its loop runs a random number of times and mispredicts; the
// halvings needed are the extra bits of the step, or one more.
uint8_t halvedToAtMost(uint8_t step, uint8_t distance) {
    const int extraBits = std::max(0, bitLength(step) - bitLength(distance));
    const uint8_t halved = static_cast<uint8_t>(step >> extraBits);
    return static_cast<uint8_t>(halved >> (halved > distance));
}

// `value` when `test` holds, else `otherwise`, by masking: compilers turn
// the conditional operator back into a branch here.
uint8_t choose(bool test, uint8_t value, uint8_t otherwise) {
    const uint8_t mask = static_cast<uint8_t>(-static_cast<uint8_t>(test));
    return static_cast<uint8_t>(otherwise ^ ((otherwise ^ value) & mask));
}

uint8_t average(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a + b + 1) >> 1);
}

#if HALVEX_GENERATOR_SIMD
using Planes = std::array<uint8_t, 4 * cInterpolationPlan::planeBytes>;

__m128i load(const uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

void store(uint8_t* at, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
}

// A row of 64 cells into sixteen lanes of each plane.
void splitRow(const uint8_t* cells, int row, Planes& planes) {
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    const __m128i v[4] = {load(cells), load(cells + 16), load(cells + 32), load(cells + 48)};
    for (int plane = 0; plane < 4; ++plane) {
        const __m128i shift = _mm_cvtsi32_si128(8 * plane);
        __m128i w[4];
        for (int i = 0; i < 4; ++i)
            w[i] = _mm_and_si128(_mm_srl_epi32(v[i], shift), lowByte);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(w[0], w[1]), _mm_packs_epi32(w[2], w[3]));
        store(planes.data() + plane * cInterpolationPlan::planeBytes + row * 16, bytes);
    }
}

void joinRow(const Planes& planes, int row, uint8_t* cells) {
    const auto lanes = [&](int plane) { return load(planes.data() + plane * cInterpolationPlan::planeBytes + row * 16); };
    const __m128i p0 = lanes(0), p1 = lanes(1), p2 = lanes(2), p3 = lanes(3);
    const __m128i low01 = _mm_unpacklo_epi8(p0, p1), high01 = _mm_unpackhi_epi8(p0, p1);
    const __m128i low23 = _mm_unpacklo_epi8(p2, p3), high23 = _mm_unpackhi_epi8(p2, p3);
    store(cells, _mm_unpacklo_epi16(low01, low23));
    store(cells + 16, _mm_unpackhi_epi16(low01, low23));
    store(cells + 32, _mm_unpacklo_epi16(high01, high23));
    store(cells + 48, _mm_unpackhi_epi16(high01, high23));
}
#endif

// The heights where the landscapes of classify begin.
struct Levels {
    uint8_t drift, rock, mountain;
};

#if HALVEX_GENERATOR_SIMD
// x / 9 for every sum of nine bytes (at most 2295): the error of 7282 / 65536
// stays below the smallest step of a ninth.
constexpr int ninthScaled = 7282;

// The inner cells of a row from the three rows starting at `above`: eight
// sums of nine at a time in 16 bits. Its first and last cells, and the cell
// after it, get values the border pass redoes.
void smoothRow(const uint8_t* above, uint8_t* out) {
    const __m128i zero = _mm_setzero_si128();
    alignas(16) uint16_t columnSums[side + 8] = {};
    for (int column = 0; column < side; column += 16) {
        const __m128i a = load(above + column), b = load(above + side + column), c = load(above + 2 * side + column);
        const __m128i low = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)),
                                          _mm_unpacklo_epi8(c, zero));
        const __m128i high = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)),
                                           _mm_unpackhi_epi8(c, zero));
        _mm_store_si128(reinterpret_cast<__m128i*>(columnSums + column), low);
        _mm_store_si128(reinterpret_cast<__m128i*>(columnSums + column + 8), high);
    }
    const auto sums = [&](int column) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(columnSums + column)); };
    for (int column = 1; column < side; column += 8) {
        const __m128i nine = _mm_add_epi16(_mm_add_epi16(sums(column - 1), sums(column)), sums(column + 1));
        const __m128i ninths = _mm_mulhi_epu16(nine, _mm_set1_epi16(static_cast<short>(ninthScaled)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + column), _mm_packus_epi16(ninths, zero));
    }
}
// Mountain above the mountain level, rock from the rock level, dunes up to
// the drift level (always below the rock level), sand between.
void classifyCells(uint8_t* cells, const Levels& levels) {
    const __m128i aboveMountain = _mm_set1_epi8(static_cast<char>(levels.mountain + 1));
    const __m128i rock = _mm_set1_epi8(static_cast<char>(levels.rock));
    const __m128i drift = _mm_set1_epi8(static_cast<char>(levels.drift));
    const auto atLeast = [](__m128i v, __m128i level) { return _mm_cmpeq_epi8(_mm_max_epu8(v, level), v); };
    const auto when = [](__m128i test, int value) { return _mm_and_si128(test, _mm_set1_epi8(static_cast<char>(value))); };
    for (int i = 0; i < cMapGenerator::cells; i += 16) {
        const __m128i v = load(cells + i);
        const __m128i dunes = _mm_cmpeq_epi8(_mm_min_epu8(v, drift), v);
        // Mountain (6) is rock (4) with one more bit.
        store(cells + i, _mm_or_si128(_mm_or_si128(when(atLeast(v, aboveMountain), 2), when(atLeast(v, rock), 4)),
                                      when(dunes, 2)));
    }
}
#else
void classifyCells(uint8_t* cells, const Levels& levels) {
    uint8_t landscapeOf[256];
    for (int v = 0; v < 256; ++v)
        landscapeOf[v] = v > levels.mountain ? 6 : v >= levels.rock ? 4 : v <= levels.drift ? 2 : 0;
    for (int i = 0; i < cMapGenerator::cells; ++i)
        cells[i] = landscapeOf[cells[i]];
}

void smoothRow(const uint8_t* above, uint8_t* out) {
    uint16_t columnSums[side];
    for (int column = 0; column < side; ++column)
        columnSums[column] = above[column] + above[column + side] + above[column + 2 * side];
    for (int column = 1; column < side - 1; ++column)
        out[column] = static_cast<uint8_t>((columnSums[column - 1] + columnSums[column] + columnSums[column + 1]) / 9);
}
#endif

} // namespace

cMapGenerator::cMapGenerator(const cLandscapeTables& tables) : mTables(tables) {}

int16_t cMapGenerator::normalizeSeed(int seed) {
    return static_cast<int16_t>(static_cast<uint16_t>(seed & 0xFFFF));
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
    setState(static_cast<uint8_t>(s & 0xFF), static_cast<uint8_t>((s >> 8) & 0xFF), s < 0 ? 0xFF : 0x00);
    mMap.fill(0);
}

void cMapGenerator::coarseHeights() {
    for (int i = 0; i < coarseBytes - 1; ++i)
        mCoarse[i] = std::min<uint8_t>(randomNibble(), 10);
    mCoarse[coarseBytes - 1] = 0;
}

// Drops the stamp of offsets at a random spot of the coarse grid: raising adds
// a random height to each hit value, flattening sets it to a small one.
void cMapGenerator::stampCoarse(bool flatten) {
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
    const int n = randomNibble();
    for (int i = 0; i <= n; ++i)
        stampCoarse(false);
}

void cMapGenerator::flatten() {
    const int n = random() & 0x03;
    for (int i = 0; i <= n; ++i)
        stampCoarse(true);
}

void cMapGenerator::placeCoarse() {
    for (int by = 0; by < 16; ++by)
        for (int bx = 0; bx < 16; ++bx)
            mMap[(4 * by) * side + 4 * bx] = mCoarse[by * 16 + bx] & 0x0F;
}

void cMapGenerator::interpolate() {
#if HALVEX_GENERATOR_SIMD
    if (!mPlan || !mPlan->madeFor(mTables.pairs))
        mPlan.emplace(mTables.pairs);
    if (mPlan->sideBySide()) {
        interpolateSideBySide(*mPlan);
        return;
    }
#endif
    interpolateInOrder();
}

void cMapGenerator::interpolateInOrder() {
    // Inside the map a pair's cells are plain offsets from the block corner;
    // only blocks whose pairs reach past the last row or column need the
    // game's 16-bit OR arithmetic.
    struct Linear {
        int first, second, mid, reachX, reachY;
    };
    std::array<Linear, cLandscapeTables::pairCount> linear;
    std::array<int, 2> reachX{}, reachY{};
    for (int e = 0; e < cLandscapeTables::pairCount; ++e) {
        const cLandscapeTables::Pair& pair = mTables.pairs[e];
        const int first = pair.ay * side + pair.ax;
        const int second = pair.by * side + pair.bx;
        linear[e] = {first, second, (first + second) >> 1, std::max(pair.ax, pair.bx), std::max(pair.ay, pair.by)};
        const int set = e / cLandscapeTables::stampCount;
        reachX[set] = std::max(reachX[set], linear[e].reachX);
        reachY[set] = std::max(reachY[set], linear[e].reachY);
    }
    for (int y = 0; y <= 60; y += 4) {
        for (int x = 0; x <= 60; x += 4) {
            const int set = cInterpolationPlan::setOf(x);
            const int firstEntry = set * cLandscapeTables::stampCount;
            if (x + reachX[set] < side && y + reachY[set] < side) {
                uint8_t* corner = mMap.data() + y * side + x;
                for (int e = firstEntry; e < firstEntry + cLandscapeTables::stampCount; ++e) {
                    const Linear& l = linear[e];
                    corner[l.mid] = average(corner[l.first], corner[l.second]);
                }
                continue;
            }
            for (int e = firstEntry; e < firstEntry + cLandscapeTables::stampCount; ++e)
                interpolateAtEdge(x, y, mTables.pairs[e]);
        }
    }
}

void cMapGenerator::interpolateAtEdge(int x, int y, const cLandscapeTables::Pair& pair) {
    if (const auto a = cInterpolationPlan::averageAt(x, y, pair))
        mMap[a->mid] = average(at(a->first), at(a->second));
}

#if HALVEX_GENERATOR_SIMD
// The game's average (a + b + 1) >> 1 is SSE2's byte average; a step keeps
// the cells of the lanes it leaves out as they were.
void cMapGenerator::interpolateSideBySide(const cInterpolationPlan& plan) {
    constexpr int lanes = cInterpolationPlan::lanes;
    Planes planes;
    for (int row = 0; row < side; ++row)
        splitRow(mMap.data() + row * side, row, planes);
    uint8_t tail[4 * side] = {};
    std::memcpy(tail, mMap.data() + cells, mapBytes - cells);
    for (int row = 0; row < 4; ++row)
        splitRow(tail + row * side, side + row, planes);

    const __m128i laneNumbers = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int band = 0; band < cInterpolationPlan::bands; ++band) {
        const int blocks = plan.blocksSideBySide(band);
        uint8_t* first = planes.data() + band * 4 * lanes;
        const __m128i inBand = _mm_cmplt_epi8(laneNumbers, _mm_set1_epi8(static_cast<char>(blocks)));
        for (int i = 0; blocks > 0 && i < plan.stepCount(); ++i) {
            const cInterpolationPlan::Step& step = plan.steps()[i];
            const __m128i taken = _mm_and_si128(load(step.taken.data()), inBand);
            const __m128i averages = _mm_avg_epu8(load(first + step.first), load(first + step.second));
            const __m128i kept = _mm_andnot_si128(taken, load(first + step.mid));
            store(first + step.mid, _mm_or_si128(_mm_and_si128(taken, averages), kept));
        }
        for (auto a = plan.singlesBegin(band); a != plan.singlesEnd(band); ++a)
            planes[a->mid] = average(planes[a->first], planes[a->second]);
    }
    for (int row = 0; row < side; ++row)
        joinRow(planes, row, mMap.data() + row * side);
}
#endif

void cMapGenerator::smooth() {
    uint8_t before[cells];
    std::memcpy(before, mMap.data(), cells);
    for (int row = 1; row < side - 1; ++row)
        smoothRow(before + (row - 1) * side, mMap.data() + row * side);
    const int last = (side - 1) * side;
    smoothEdgeRow(before, before + side, mMap.data());
    smoothEdgeRow(before + last, before + last - side, mMap.data() + last);
    forEachSideCell(
        [&](int row, int column) { mMap[row * side + column] = smoothedBorderCell(before, row, column); });
}

void cMapGenerator::classify() {
    const int rock = std::clamp(randomNibble(), uint8_t(8), uint8_t(12));
    const int mountain = rock + 4;
    // The game keeps the drift level below the rock level; drawn as 0 it
    // would otherwise wrap to 0xFFFF.
    const uint16_t drawnDrift = static_cast<uint16_t>((random() & 0x03) - 1);
    const int drift = std::min<uint16_t>(drawnDrift, static_cast<uint16_t>(rock - 3));
    classifyCells(mMap.data(), {uint8_t(drift), uint8_t(rock), uint8_t(mountain)});
}

bool cMapGenerator::anyCellTakesSpice() const {
    for (int i = 0; i < cells; ++i)
        if (mTables.allowsSpice(mMap[i]))
            return true;
    return false;
}

void cMapGenerator::addSpice() {
    int count = random() & 0x2F;
    // A map without any spice cell is known at once; the bound below also
    // ends the rarer search whose random draws never reach one.
    if (count != 0 && !anyCellTakesSpice())
        return;
    uint32_t failures = 0;
    while (count != 0) {
        const uint8_t row = random() & 0x3F;
        const uint8_t column = random() & 0x3F;
        if (!mTables.allowsSpice(mMap[row * side + column])) {
            if (++failures == failuresThatRepeat)
                return;
            continue;
        }
        failures = 0;
        if (!addSpiceAround(row, column))
            return;
        --count;
    }
}

bool cMapGenerator::addSpiceAround(uint8_t row, uint8_t column) {
    const int n = random() & 0x1F;
    uint32_t failures = 0;
    for (int k = 0; k < n;) {
        const uint8_t distance = random() & 0x3F;
        uint16_t x = static_cast<uint16_t>(column * 256 + 128);
        uint16_t y = static_cast<uint16_t>(row * 256 + 128);
        moveRandomly(x, y, distance);
        const uint32_t p = (x >> 8) | ((y >> 8) << 6);
        if (p < cells) {
            addSpiceOnCell(static_cast<uint16_t>(p));
            ++k;
            failures = 0;
        } else if (++failures == failuresThatRepeat) {
            return false;
        }
    }
    return true;
}

void cMapGenerator::moveRandomly(uint16_t& x, uint16_t& y, uint8_t distance) {
    if (distance == 0)
        return;
    const uint8_t d = halvedToAtMost(random(), distance);
    const uint8_t dir = random();
    const int dx = ((mTables.stepX[dir] * d) >> 3) & ~0x0F;
    const int dy = ((-(mTables.stepY[dir] * d)) >> 3) & ~0x0F;
    const uint16_t x2 = static_cast<uint16_t>(x + dx);
    const uint16_t y2 = static_cast<uint16_t>(y + dy);
    if (x2 > 0x4000 || y2 > 0x4000)
        return;
    x = static_cast<uint16_t>((x2 & 0xFF00) + 0x80);
    y = static_cast<uint16_t>((y2 & 0xFF00) + 0x80);
}

void cMapGenerator::addSpiceOnCell(uint16_t position) {
    uint8_t& cell = mMap[position];
    if (cell == 8)
        cell = 9;
    if (cell != 9) {
        if (mTables.allowsSpice(cell))
            cell = 8;
        return;
    }
    const int row = position >> 6;
    const int column = position & 0x3F;
    if (row > 0 && row < side - 1 && column > 0 && column < side - 1) {
        // Unrolled: a loop's exit is one more branch on the hottest path.
        constexpr std::array<int, 9> around{-side - 1, -side, -side + 1, -1, 0, 1, side - 1, side, side + 1};
#pragma GCC unroll 9
        for (int offset : around)
            spreadSpice(cell, mMap[position + offset]);
        return;
    }
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            // The game combines row and column with OR in 16 bits, so a column
            // past the edge can land on a cell of the same or the next row.
            const uint16_t q = static_cast<uint16_t>(static_cast<uint16_t>(r * side) | static_cast<uint16_t>(c));
            if (q < cells)
                spreadSpice(cell, mMap[q]);
        }
    }
}

// Thick spice spreads lone spice to a neighbour that can hold it; a
// neighbour that cannot turns the thick spice back to lone spice. Selects
// rather than branches: the terrain around a field goes either way at
// random. The neighbour may be the centre itself, so it is written first.
void cMapGenerator::spreadSpice(uint8_t& centre, uint8_t& neighbour) const {
    const uint8_t value = neighbour;
    const bool holds = mTables.allowsSpice(value);
    neighbour = choose(holds & (value != 9), 8, value);
    centre = choose(!holds, 8, centre);
}

void cMapGenerator::autotile() {
    // The map with a row more above and below: a neighbour beyond the top or
    // bottom row counts as the cell itself, which is what a copy of that row
    // gives. A neighbour matches when it is the cell's value, or, for rock
    // and spice, when its alias (mountain 6 -> 4, thick spice 9 -> 8) is.
    uint8_t padded[cells + 2 * side];
    std::memcpy(padded, mMap.data(), side);
    std::memcpy(padded + side, mMap.data(), cells);
    std::memcpy(padded + side + cells, mMap.data() + cells - side, side);
    uint8_t alias[cells + 2 * side];
    for (int i = 0; i < cells + 2 * side; ++i)
        alias[i] = static_cast<uint8_t>(padded[i] - 2 * (padded[i] == 6) - (padded[i] == 9));
    const uint8_t* before = padded + side;
    // Whole rows at a time (their first and last cells are redone below).
    uint8_t* out = mMap.data();
    for (int i = 0; i < cells; i += 16) {
        const Bytes16 tiles = autotile16(before + i, alias + side + i);
        std::memcpy(out + i, &tiles, sizeof tiles);
    }
    forEachSideCell([&](int row, int column) {
        const uint8_t c = before[row * side + column];
        const uint8_t bits = static_cast<uint8_t>(autotileMatch(c, valueOrSelf(before, row - 1, column, c)) |
                                                  (autotileMatch(c, valueOrSelf(before, row, column + 1, c)) << 1) |
                                                  (autotileMatch(c, valueOrSelf(before, row + 1, column, c)) << 2) |
                                                  (autotileMatch(c, valueOrSelf(before, row, column - 1, c)) << 3));
        mMap[row * side + column] = autotileValue(c, bits);
    });
}

void cMapGenerator::applyTiles() {
    for (int i = 0; i < cells; ++i) {
        const uint8_t v = mMap[i];
        mMap[i] = v < cLandscapeTables::landscapeValues ? mTables.generatedTiles[v] : 0;
    }
}
