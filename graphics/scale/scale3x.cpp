/*
 * Implements the Scale3x row routines and the Scale2x-3 side row on one shared loop. scaleRow
 * builds each pixel's 3 x 3 Block with blockAt, clamping columns at the ends. emit then applies
 * the rule chosen by Output, writing three pixels per source pixel, or two for the sides row. When
 * built with SSE2, inner pixels of 32-bit rows first go through a vector loop that computes the
 * same tests as masks, and the plain loop finishes the rest.
 */
#include "graphics/scale/scale3x.h"

#include "graphics/scale/Sse2.h"

#include <cstdint>

namespace scale {

namespace {

// The 3 x 3 neighbourhood of one pixel.
template <class Pixel>
struct Block {
    Pixel a, b, c, d, e, f, g, h, i;
};

template <class Pixel>
inline Block<Pixel> blockAt(const Pixel* above, const Pixel* row, const Pixel* below, unsigned x, unsigned last) {
    // Columns clamp to 0..last: with count 1, a, b and c are all above[0], and d, e and f are all
    // row[0].
    const unsigned l = x > 0 ? x - 1 : 0;
    const unsigned r = x < last ? x + 1 : last;
    return {above[l], above[x], above[r], row[l], row[x], row[r], below[l], below[x], below[r]};
}

// E0 E1 E2.
template <class Pixel>
inline void edgePixels(Pixel* dst, const Block<Pixel>& n) {
    // This is the gate shared by all three outputs: with B == H or D == F, the whole row stays E.
    const bool edge = n.b != n.h && n.d != n.f;
    dst[0] = edge && n.d == n.b ? n.d : n.e;
    dst[1] = edge && ((n.d == n.b && n.e != n.c) || (n.b == n.f && n.e != n.a)) ? n.b : n.e;
    dst[2] = edge && n.b == n.f ? n.f : n.e;
}

// E3 and E5; the centre E4 is always E.
template <class Pixel>
inline void middleSides(Pixel& left, Pixel& right, const Block<Pixel>& n) {
    const bool edge = n.b != n.h && n.d != n.f;
    left = edge && ((n.d == n.b && n.e != n.g) || (n.d == n.h && n.e != n.a)) ? n.d : n.e;
    right = edge && ((n.b == n.f && n.e != n.i) || (n.h == n.f && n.e != n.c)) ? n.f : n.e;
}

// Which output a row routine makes.
enum class Output { edge, middle, sides };

template <class Pixel>
inline void emit(Output out, Pixel* dst, const Block<Pixel>& n, unsigned x) {
    switch (out) {
    case Output::edge:
        edgePixels(dst + 3 * x, n);
        break;
    case Output::middle:
        middleSides(dst[3 * x], dst[3 * x + 2], n);
        dst[3 * x + 1] = n.e;
        break;
    case Output::sides:
        // Only E3 and E5 are written, two per source pixel, so the destination is 2 x count wide.
        middleSides(dst[2 * x], dst[2 * x + 1], n);
        break;
    }
}

// The inner pixels from x = 1 on, as many as a vector loop takes; returns
// the first pixel left for the plain loop.
template <class Pixel>
inline unsigned innerRun(Output, Pixel*, const Pixel*, const Pixel*, const Pixel*, unsigned) {
    // For pixel types without a vector path nothing is done here, and the plain loop starts at x =
    // 1.
    return 1;
}

#if defined(__SSE2__)
// Four 32-bit pixels at a time: the rule's tests become masks; the three
// outputs of each pixel are spread through a small buffer.
template <>
inline unsigned innerRun<uint32_t>(Output out, uint32_t* dst, const uint32_t* above, const uint32_t* row,
                                   const uint32_t* below, unsigned last) {
    using namespace sse2;
    unsigned x = 1;
    // x + 4 <= last keeps every load inside the row: count 10 (last 9) runs x = 1 and x = 5, then
    // pixel 9 goes to the plain loop.
    for (; x + 4 <= last; x += 4) {
        const __m128i a = load(above + x - 1), b = load(above + x), c = load(above + x + 1);
        const __m128i d = load(row + x - 1), e = load(row + x), f = load(row + x + 1);
        const __m128i g = load(below + x - 1), h = load(below + x), i = load(below + x + 1);
        // flat is the gate negated, so andNot(m, flat) below means m holds and the gate holds.
        const __m128i flat = _mm_or_si128(equal(b, h), equal(d, f));
        const __m128i db = equal(d, b), bf = equal(b, f);
        if (out == Output::edge) {
            const __m128i e1 = _mm_or_si128(andNot(db, equal(e, c)), andNot(bf, equal(e, a)));
            alignas(16) uint32_t lanes[3][4];
            store(lanes[0], select(andNot(db, flat), d, e));
            store(lanes[1], select(andNot(e1, flat), b, e));
            store(lanes[2], select(andNot(bf, flat), f, e));
            for (unsigned k = 0; k < 4; ++k)
                for (unsigned j = 0; j < 3; ++j)
                    dst[3 * (x + k) + j] = lanes[j][k];
            continue;
        }
        const __m128i e3 = _mm_or_si128(andNot(db, equal(e, g)), andNot(equal(d, h), equal(e, a)));
        const __m128i e5 = _mm_or_si128(andNot(bf, equal(e, i)), andNot(equal(h, f), equal(e, c)));
        const __m128i left = select(andNot(e3, flat), d, e);
        const __m128i right = select(andNot(e5, flat), f, e);
        if (out == Output::sides) {
            // The sides row has two pixels per source pixel, so left and right interleave
            // directly.
            storePairs(dst + 2 * x, left, right);
            continue;
        }
        alignas(16) uint32_t lanes[2][4];
        store(lanes[0], left);
        store(lanes[1], right);
        for (unsigned k = 0; k < 4; ++k) {
            dst[3 * (x + k)] = lanes[0][k];
            dst[3 * (x + k) + 1] = row[x + k];
            dst[3 * (x + k) + 2] = lanes[1][k];
        }
    }
    return x;
}
#endif

template <class Pixel>
void scaleRow(Output out, Pixel* dst, const Pixel* above, const Pixel* row, const Pixel* below, unsigned count) {
    const unsigned last = count - 1;
    emit(out, dst, blockAt(above, row, below, 0, last), 0);
    // Pixel 0 is emitted first because the vector loop needs x - 1 to exist. count must be at
    // least 1, since last = count - 1 wraps at 0; with count 1 the loop body never runs.
    for (unsigned x = count > 1 ? innerRun(out, dst, above, row, below, last) : 1; x < count; ++x)
        emit(out, dst, blockAt(above, row, below, x, last), x);
}

} // namespace

// Called with above and below as given for E0-E2, and again with them exchanged for E6-E8.
template <class Pixel>
void scale3xEdgeRow(Pixel* dst, const Pixel* above, const Pixel* row, const Pixel* below, unsigned count) {
    scaleRow(Output::edge, dst, above, row, below, count);
}

template <class Pixel>
void scale3xMiddleRow(Pixel* dst, const Pixel* above, const Pixel* row, const Pixel* below, unsigned count) {
    scaleRow(Output::middle, dst, above, row, below, count);
}

template <class Pixel>
void scale2x3MiddleRow(Pixel* dst, const Pixel* above, const Pixel* row, const Pixel* below, unsigned count) {
    scaleRow(Output::sides, dst, above, row, below, count);
}

// Builds the three routines for 8-, 16- and 32-bit pixels; other types have no definition to link
// against.
#define HALVEX_SCALE3X_ROWS(Pixel)                                                                     \
    template void scale3xEdgeRow<Pixel>(Pixel*, const Pixel*, const Pixel*, const Pixel*, unsigned);    \
    template void scale3xMiddleRow<Pixel>(Pixel*, const Pixel*, const Pixel*, const Pixel*, unsigned);  \
    template void scale2x3MiddleRow<Pixel>(Pixel*, const Pixel*, const Pixel*, const Pixel*, unsigned);
HALVEX_SCALE3X_ROWS(uint8_t)
HALVEX_SCALE3X_ROWS(uint16_t)
HALVEX_SCALE3X_ROWS(uint32_t)

} // namespace scale
