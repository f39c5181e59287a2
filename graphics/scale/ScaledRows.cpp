/*
 * Makes the enlarged picture row by row on request. row() splits the output row number into a
 * source row and a sub-row, takes the clamped rows above and below (exchanged for the last
 * sub-row), and passes them to a Scale2x or Scale3x row routine. Factor 4 runs Scale2x over a
 * Scale2x intermediate whose rows middleRow keeps in three slots.
 */
#include "graphics/scale/ScaledRows.h"

#include "graphics/scale/scale2x.h"
#include "graphics/scale/scale3x.h"

#include <algorithm>
#include <stdexcept>

namespace scale {

namespace {

enum Factor : unsigned { kPlain = 1, kScale2x = 2, kScale3x = 3, kScale4x = 4 };

// Sub-row `part` of `parts` output rows per source row: the first reads the
// row above as "above", the last reads it as "below", as in scaleImage.
bool isLastPart(unsigned part, unsigned parts) { return part + 1 == parts; }

} // namespace

template <class Pixel>
ScaledRows<Pixel>::ScaledRows(const Pixel* source, unsigned slice, unsigned width, unsigned height, unsigned factor)
    : mSource(source), mSlice(slice), mWidth(width), mHeight(height), mFactor(factor) {
    if (factor < kPlain || factor > kScale4x)
        throw std::invalid_argument("enlargement factor " + std::to_string(factor) + " is not 1 to 4");
    if (width == 0 || height == 0)
        throw std::invalid_argument("an empty picture cannot be enlarged");
    if (factor == kScale4x)
        mMiddle.resize(size_t(3) * 2 * width);
}

template <class Pixel> const Pixel* ScaledRows<Pixel>::sourceRow(long r) const {
    // Rows outside the picture become the top or bottom row, the edge rule the row routines
    // expect.
    const long clamped = std::clamp<long>(r, 0, long(mHeight) - 1);
    return mSource + size_t(clamped) * mSlice;
}

template <class Pixel> const Pixel* ScaledRows<Pixel>::middleRow(long k) {
    k = std::clamp<long>(k, 0, 2 * long(mHeight) - 1);
    // row() reads rows k - 1, k and k + 1 together; they land in different slots, so making one
    // never overwrites another still being read.
    const size_t slot = size_t(k % 3);
    Pixel* row = mMiddle.data() + slot * 2 * mWidth;
    if (mMiddleMade[slot] != k) {
        const long r = k / 2;
        // Odd k is the bottom output row of source row k / 2, so above and below are exchanged.
        const bool lower = isLastPart(unsigned(k % 2), 2);
        scale2xRow(row, sourceRow(lower ? r + 1 : r - 1), sourceRow(r), sourceRow(lower ? r - 1 : r + 1), mWidth);
        mMiddleMade[slot] = k;
    }
    return row;
}

template <class Pixel> void ScaledRows<Pixel>::row(unsigned y, Pixel* out) {
    const long r = long(y / mFactor);
    const unsigned part = y % mFactor;
    // Factor 3, y = 5: r = 1 and part 2 is the last, so above is source row 2 and below is row 0.
    const bool lower = isLastPart(part, mFactor);
    const Pixel* above = sourceRow(lower ? r + 1 : r - 1);
    const Pixel* below = sourceRow(lower ? r - 1 : r + 1);
    switch (mFactor) {
    case kPlain:
        std::copy(sourceRow(r), sourceRow(r) + mWidth, out);
        return;
    case kScale2x:
        scale2xRow(out, above, sourceRow(r), below, mWidth);
        return;
    case kScale3x:
        if (part == 1)
            scale3xMiddleRow(out, sourceRow(r - 1), sourceRow(r), sourceRow(r + 1), mWidth);
        else
            scale3xEdgeRow(out, above, sourceRow(r), below, mWidth);
        return;
    default: {
        const long k = long(y / 2);
        const bool lowerOfPair = y % 2 == 1;
        const Pixel* middleAbove = middleRow(lowerOfPair ? k + 1 : k - 1);
        const Pixel* middleBelow = middleRow(lowerOfPair ? k - 1 : k + 1);
        scale2xRow(out, middleAbove, middleRow(k), middleBelow, 2 * mWidth);
    }
    }
}

template class ScaledRows<uint8_t>;
template class ScaledRows<uint32_t>;

} // namespace scale
