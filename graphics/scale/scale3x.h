#pragma once

// Row routines of the Scale3x pixel-art rule, with the neighbours
//   A B C
//   D E F
//   G H I
// and the output block E0 E1 E2 / E3 E4 E5 / E6 E7 E8. Nothing changes
// unless B != H and D != F. The bottom row is the top row with the rows above
// and below exchanged; the middle row has its own routine.
//
// Neighbours beyond the first and last column are the nearest pixel of the
// same row; the caller passes the row itself as `above` or `below` at the
// image's edges. Any `count` of at least 1 is accepted.

namespace scale {

// E0 E1 E2 of every pixel: 3 x count pixels.
template <class Pixel>
void scale3xEdgeRow(Pixel* dst, const Pixel* above, const Pixel* row, const Pixel* below, unsigned count);

// E3 E4 E5 of every pixel: 3 x count pixels.
template <class Pixel>
void scale3xMiddleRow(Pixel* dst, const Pixel* above, const Pixel* row, const Pixel* below, unsigned count);

// The middle row of the 2x3 and 2x4 modes (Scale2x-3): for each pixel only
// E3 and E5, the left one from D and the right one from F. 2 x count pixels.
template <class Pixel>
void scale2x3MiddleRow(Pixel* dst, const Pixel* above, const Pixel* row, const Pixel* below, unsigned count);

} // namespace scale
