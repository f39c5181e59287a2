/*
 * Enlarges whole raw pixel buffers with the Scale2x and Scale3x row routines, addressing rows by
 * byte slices. scaleImage checks the size and picks an 8-, 16- or 32-bit pixel type, and
 * scaleWithPixel maps the mode to a per-mode loop. Each loop walks the source rows top to bottom,
 * writing a fixed number of output rows per source row from that row and its clamped neighbours.
 * Mode 4 holds only a six-row ring of its Scale2x intermediate. Every refusal happens before the
 * destination is written.
 */
#include "graphics/scale/scalebit.h"

#include "graphics/scale/scale2x.h"
#include "graphics/scale/scale3x.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

namespace scale {

namespace {

// Rows of a pixel buffer addressed by index, the indexes clamped to the
// image so that the rows above the first and below the last are the edge
// rows themselves.
template <class Pixel>
class Rows {
public:
    Rows(const void* start, unsigned slice, unsigned height)
        : mStart(static_cast<const uint8_t*>(start)), mSlice(slice), mHeight(height) {}

    const Pixel* operator[](unsigned r) const {
        // r is not clamped here; the offset is multiplied in size_t so that large images do not
        // wrap.
        return reinterpret_cast<const Pixel*>(mStart + size_t(r) * mSlice);
    }
    // above and below clamp, so row 0's above and the last row's below are those rows themselves.
    const Pixel* above(unsigned r) const { return (*this)[r > 0 ? r - 1 : 0]; }
    const Pixel* below(unsigned r) const { return (*this)[r + 1 < mHeight ? r + 1 : r]; }

private:
    const uint8_t* mStart;
    unsigned mSlice;
    unsigned mHeight;
};

template <class Pixel>
Pixel* destinationRow(void* dst, unsigned slice, unsigned r) {
    return reinterpret_cast<Pixel*>(static_cast<uint8_t*>(dst) + size_t(r) * slice);
}

template <class Pixel>
void scale2x(void* dst, unsigned dstSlice, const void* src, unsigned srcSlice, unsigned width, unsigned height) {
    const Rows<Pixel> rows(src, srcSlice, height);
    for (unsigned r = 0; r < height; ++r) {
        scale2xRow(destinationRow<Pixel>(dst, dstSlice, 2 * r), rows.above(r), rows[r], rows.below(r), width);
        // The bottom output row is the top-row rule with below passed as above.
        scale2xRow(destinationRow<Pixel>(dst, dstSlice, 2 * r + 1), rows.below(r), rows[r], rows.above(r), width);
    }
}

template <class Pixel>
void scale3x(void* dst, unsigned dstSlice, const void* src, unsigned srcSlice, unsigned width, unsigned height) {
    const Rows<Pixel> rows(src, srcSlice, height);
    for (unsigned r = 0; r < height; ++r) {
        // Rows 3r, 3r + 1 and 3r + 2 hold E0-E2, E3-E5 and E6-E8 of every pixel.
        scale3xEdgeRow(destinationRow<Pixel>(dst, dstSlice, 3 * r), rows.above(r), rows[r], rows.below(r), width);
        scale3xMiddleRow(destinationRow<Pixel>(dst, dstSlice, 3 * r + 1), rows.above(r), rows[r], rows.below(r), width);
        scale3xEdgeRow(destinationRow<Pixel>(dst, dstSlice, 3 * r + 2), rows.below(r), rows[r], rows.above(r), width);
    }
}

// Modes 203 and 204: `middleRows` is 1 or 2.
template <class Pixel>
void scale2x3(void* dst, unsigned dstSlice, const void* src, unsigned srcSlice, unsigned width, unsigned height,
              unsigned middleRows) {
    const Rows<Pixel> rows(src, srcSlice, height);
    // Mode 204, r = 1: output row 4 is the Scale2x top, rows 5 and 6 are the same sides row made
    // twice, and row 7 is the Scale2x bottom.
    const unsigned rowsPerPixel = 2 + middleRows;
    for (unsigned r = 0; r < height; ++r) {
        unsigned out = rowsPerPixel * r;
        scale2xRow(destinationRow<Pixel>(dst, dstSlice, out++), rows.above(r), rows[r], rows.below(r), width);
        for (unsigned m = 0; m < middleRows; ++m)
            scale2x3MiddleRow(destinationRow<Pixel>(dst, dstSlice, out++), rows.above(r), rows[r], rows.below(r), width);
        scale2xRow(destinationRow<Pixel>(dst, dstSlice, out), rows.below(r), rows[r], rows.above(r), width);
    }
}

// Scale2x of Scale2x without holding the intermediate picture: its rows are
// made two at a time from three source rows into a ring of six rows, and
// each intermediate row is enlarged as soon as the row below it exists.
template <class Pixel>
bool scale4x(void* dst, unsigned dstSlice, const void* src, unsigned srcSlice, unsigned width, unsigned height) {
    const unsigned midWidth = 2 * width;
    const unsigned midHeight = 2 * height;
    // Intermediate rows are padded to whole multiples of 8 bytes: width 5 of 8-bit pixels gives 10
    // bytes, rounded up to 16.
    const size_t midSlice = (size_t(midWidth) * sizeof(Pixel) + 7) & ~size_t(7);
    const unsigned ringRows = 6;
    std::unique_ptr<uint8_t[]> ring(new (std::nothrow) uint8_t[midSlice * ringRows]);
    // The allocation fails before any output row is written, so the destination stays untouched.
    if (!ring)
        return false;
    auto midRow = [&](unsigned k) { return reinterpret_cast<Pixel*>(ring.get() + (k % ringRows) * midSlice); };

    const Rows<Pixel> rows(src, srcSlice, height);
    unsigned made = 0; // intermediate rows made so far
    for (unsigned k = 0; k < midHeight; ++k) {
        // Output from intermediate row k reads row k + 1. Rows are made in pairs from one source
        // row, so made stays even and ends at midHeight: k = 0 makes rows 0-1, k = 1 makes 2-3, k
        // = 3 makes 4-5.
        const unsigned needed = std::min(k + 2, midHeight);
        // At step k, rows k - 1 to at most k + 3 are held; making k + 2 and k + 3 reuses the slots
        // of rows k - 4 and k - 3, which are already done with.
        while (made < needed) {
            const unsigned r = made / 2;
            scale2xRow(midRow(made), rows.above(r), rows[r], rows.below(r), width);
            scale2xRow(midRow(made + 1), rows.below(r), rows[r], rows.above(r), width);
            made += 2;
        }
        // The intermediate picture's edges clamp the same way as the source's.
        const Pixel* above = midRow(k > 0 ? k - 1 : 0);
        const Pixel* below = midRow(k + 1 < midHeight ? k + 1 : k);
        scale2xRow(destinationRow<Pixel>(dst, dstSlice, 2 * k), above, midRow(k), below, midWidth);
        scale2xRow(destinationRow<Pixel>(dst, dstSlice, 2 * k + 1), below, midRow(k), above, midWidth);
    }
    return true;
}

template <class Pixel>
bool scaleWithPixel(unsigned mode, void* dst, unsigned dstSlice, const void* src, unsigned srcSlice,
                    unsigned width, unsigned height) {
    switch (mode) {
    case 2:
    case 202:
        scale2x<Pixel>(dst, dstSlice, src, srcSlice, width, height);
        return true;
    case 3:
    case 303:
        scale3x<Pixel>(dst, dstSlice, src, srcSlice, width, height);
        return true;
    case 4:
    case 404:
        return scale4x<Pixel>(dst, dstSlice, src, srcSlice, width, height);
    case 203:
        scale2x3<Pixel>(dst, dstSlice, src, srcSlice, width, height, 1);
        return true;
    case 204:
        scale2x3<Pixel>(dst, dstSlice, src, srcSlice, width, height, 2);
        return true;
    default:
        return false;
    }
}

} // namespace

// The modes here match those scaleWithPixel accepts; 0 x 0 tells a caller the mode would be
// refused.
ScaleFactor scaleFactor(unsigned mode) {
    switch (mode) {
    case 2:
    case 202:
        return {2, 2};
    case 3:
    case 303:
        return {3, 3};
    case 4:
    case 404:
        return {4, 4};
    case 203:
        return {2, 3};
    case 204:
        return {2, 4};
    default:
        return {0, 0};
    }
}

bool scaleImage(unsigned mode, void* dst, unsigned dstSlice, const void* src, unsigned srcSlice,
                unsigned pixelSize, unsigned width, unsigned height) {
    // The size check comes before the pixel size and mode checks, so an empty image fails for any
    // mode.
    if (width == 0 || height == 0)
        return false;
    switch (pixelSize) {
    case 1:
        return scaleWithPixel<uint8_t>(mode, dst, dstSlice, src, srcSlice, width, height);
    case 2:
        return scaleWithPixel<uint16_t>(mode, dst, dstSlice, src, srcSlice, width, height);
    case 4:
        return scaleWithPixel<uint32_t>(mode, dst, dstSlice, src, srcSlice, width, height);
    default:
        return false;
    }
}

bool scale2xImage(void* dst, unsigned dstSlice, const void* src, unsigned srcSlice,
                  unsigned pixelSize, unsigned width, unsigned height) {
    return scaleImage(2, dst, dstSlice, src, srcSlice, pixelSize, width, height);
}

} // namespace scale
