#pragma once

// Row routines of the Scale2x pixel-art rule. Pixels are compared only for
// equality, so any pixel format of 8, 16 or 32 bits works, palette indexes
// included.
//
// For a source pixel E with B above, D left, F right and H below:
// if B != H and D != F, the top pair is (D == B ? D : E, B == F ? F : E),
// otherwise both are E. The bottom pair is the top pair with the rows above
// and below exchanged, so one routine produces either output row.
//
// Neighbours beyond the first and last column are the pixel itself; the
// caller passes the row itself as `above` or `below` at the image's edges.
// Any `count` of at least 1 is accepted.

namespace scale {

// Writes 2 x count pixels to `dst`.
template <class Pixel>
void scale2xRow(Pixel* dst, const Pixel* above, const Pixel* row, const Pixel* below, unsigned count);

} // namespace scale
