#include "graphics/scale/scale2x.h"

#include "graphics/scale/Sse2.h"

#include <cstdint>

namespace scale {

namespace {

// Written without branches: on busy pictures the edge tests are too random
// for branch prediction.
template <class Pixel>
inline void twoPixels(Pixel* dst, Pixel b, Pixel d, Pixel e, Pixel f, Pixel h) {
    const bool edge = (b != h) & (d != f);
    dst[0] = (edge & (d == b)) ? d : e;
    dst[1] = (edge & (b == f)) ? f : e;
}

// The inner pixels from x = 1 on, as many as a vector loop takes; returns
// the first pixel left for the plain loop.
template <class Pixel>
inline unsigned innerRun(Pixel*, const Pixel*, const Pixel*, const Pixel*, unsigned) {
    return 1;
}

#if defined(__SSE2__)
// Four 32-bit pixels at a time: the rule's tests become masks.
template <>
inline unsigned innerRun<uint32_t>(uint32_t* dst, const uint32_t* above, const uint32_t* row,
                                   const uint32_t* below, unsigned last) {
    using namespace sse2;
    unsigned x = 1;
    for (; x + 4 <= last; x += 4) {
        const __m128i b = load(above + x), h = load(below + x);
        const __m128i d = load(row + x - 1), e = load(row + x), f = load(row + x + 1);
        const __m128i flat = _mm_or_si128(equal(b, h), equal(d, f));
        const __m128i left = select(andNot(equal(d, b), flat), d, e);
        const __m128i right = select(andNot(equal(b, f), flat), f, e);
        storePairs(dst + 2 * x, left, right);
    }
    return x;
}
#endif

} // namespace

template <class Pixel>
void scale2xRow(Pixel* dst, const Pixel* above, const Pixel* row, const Pixel* below, unsigned count) {
    if (count == 1) {
        twoPixels(dst, above[0], row[0], row[0], row[0], below[0]);
        return;
    }
    const unsigned last = count - 1;
    twoPixels(dst, above[0], row[0], row[0], row[1], below[0]);
    for (unsigned x = innerRun(dst, above, row, below, last); x < last; ++x)
        twoPixels(dst + 2 * x, above[x], row[x - 1], row[x], row[x + 1], below[x]);
    twoPixels(dst + 2 * last, above[last], row[last - 1], row[last], row[last], below[last]);
}

template void scale2xRow<uint8_t>(uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*, unsigned);
template void scale2xRow<uint16_t>(uint16_t*, const uint16_t*, const uint16_t*, const uint16_t*, unsigned);
template void scale2xRow<uint32_t>(uint32_t*, const uint32_t*, const uint32_t*, const uint32_t*, unsigned);

} // namespace scale
