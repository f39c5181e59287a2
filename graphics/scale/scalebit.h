#pragma once

// Whole-image pixel-art enlargement.
//
// Images are raw pixel buffers: start address, slice (bytes from one row to
// the next), pixel size of 1, 2 or 4 bytes, width and height. The
// destination must hold (factor x width) by (factor x height) pixels and
// must not overlap the source.
//
// Modes:
//   2, 202   Scale2x, 2 x 2 per pixel
//   3, 303   Scale3x, 3 x 3 per pixel
//   4, 404   Scale2x applied twice, 4 x 4 per pixel
//   203      2 wide x 3 high: Scale2x top row, Scale3x's E3/E5 middle row, Scale2x bottom row
//   204      2 wide x 4 high: as 203 with the middle row twice
//
// Every image of at least one pixel is accepted: pixels outside the image
// are taken from its nearest edge, which gives a one-pixel-wide or -high image
// the plain enlargement of itself.

namespace scale {

// Enlarges the whole source. Returns false, leaving the destination untouched,
// for an unknown mode or pixel size, an empty image, or when the work buffer
// of modes 4 and 404 cannot be had.
bool scaleImage(unsigned mode, void* dst, unsigned dstSlice, const void* src, unsigned srcSlice,
                unsigned pixelSize, unsigned width, unsigned height);

// Scale2x directly (mode 2).
bool scale2xImage(void* dst, unsigned dstSlice, const void* src, unsigned srcSlice,
                  unsigned pixelSize, unsigned width, unsigned height);

// Width and height of the result per source pixel in `mode`; 0 x 0 for an unknown mode.
struct ScaleFactor {
    unsigned x;
    unsigned y;
};
ScaleFactor scaleFactor(unsigned mode);

} // namespace scale
