#pragma once

#include <cstdint>
#include <vector>

namespace scale {

// The rows of a picture enlarged with the pixel-art scaler of scaleImage,
// made one at a time: the rows equal those of scaleImage's mode 2, 3 or 4
// (factor 1 copies), but the enlarged picture is never held whole. Pixels are
// 8-bit palette indexes or 32-bit colours. Scale4x keeps the three rows of
// its Scale2x intermediate that the current row reads, so asking for rows top
// to bottom makes each intermediate row once; any order gives the same rows.
template <class Pixel> class ScaledRows {
public:
    // `source` holds width x height pixels, `slice` pixels from one row to
    // the next, and must outlive this object. Throws std::invalid_argument for
    // a factor outside 1..4 or an empty picture.
    ScaledRows(const Pixel* source, unsigned slice, unsigned width, unsigned height, unsigned factor);

    unsigned width() const { return mFactor * mWidth; }
    unsigned height() const { return mFactor * mHeight; }
    // Writes the width() pixels of enlarged row y (below height()).
    void row(unsigned y, Pixel* out);

private:
    const Pixel* sourceRow(long r) const;
    // Row k of the Scale2x intermediate of Scale4x, made when not at hand.
    const Pixel* middleRow(long k);

    const Pixel* mSource;
    unsigned mSlice;
    unsigned mWidth;
    unsigned mHeight;
    unsigned mFactor;
    // Scale4x's intermediate rows, kept by row number modulo three.
    std::vector<Pixel> mMiddle;
    long mMiddleMade[3] = {-1, -1, -1};
};

} // namespace scale
