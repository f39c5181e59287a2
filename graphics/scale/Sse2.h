#pragma once

// Small helpers for the SSE2 row loops of the scalers (32-bit pixels, four
// at a time). Every x86-64 processor has SSE2; elsewhere the scalers use
// their plain loops only.
#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>

namespace scale::sse2 {

inline __m128i load(const uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void store(uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

inline __m128i equal(__m128i a, __m128i b) {
    return _mm_cmpeq_epi32(a, b);
}

// a && !b, lane by lane.
inline __m128i andNot(__m128i a, __m128i b) {
    return _mm_andnot_si128(b, a);
}

inline __m128i select(__m128i mask, __m128i ifSet, __m128i otherwise) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, otherwise));
}

// Writes the lanes of `left` and `right` as pairs: l0 r0 l1 r1 l2 r2 l3 r3.
inline void storePairs(uint32_t* p, __m128i left, __m128i right) {
    store(p, _mm_unpacklo_epi32(left, right));
    store(p + 4, _mm_unpackhi_epi32(left, right));
}

} // namespace scale::sse2
#endif
