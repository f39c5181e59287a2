#pragma once

#include "render/cColourIndex.h"

#include <cstdint>
#include <optional>
#include <vector>

class cSurface;

// A composed 32-bit picture as 8-bit palette indexes: each distinct pixel
// value gets one index, in the order the values first appear. Pictures drawn
// from the game's 256-colour graphics fit; enlarging the indexes with the
// pixel-art scaler gives the indexes of the enlarged picture, since the scaler
// only compares pixels for equality and copies them.
class cIndexedPicture {
public:
    static constexpr int maxColours = cColourIndex::maxColours;

    // A width x height picture whose rows addRows fills from the top.
    cIndexedPicture(int width, int height);

    // Nothing when the picture holds more than maxColours pixel values or no pixel.
    static std::optional<cIndexedPicture> of(const cSurface& picture);

    // Takes `count` rows of `source`, from row `first` on, as the picture's
    // next rows; `source` is at least width() pixels wide. A picture can be
    // composed a band at a time this way without ever being held whole in 32
    // bits. False, with the picture unusable, once the pixel values outnumber
    // maxColours.
    bool addRows(const cSurface& source, int first, int count);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // Colours 0x00RRGGBB, one per index.
    const std::vector<uint32_t>& palette() const { return mColours.palette(); }
    // width() indexes per row, rows one after the other.
    const uint8_t* indexes() const { return mIndexes.data(); }

private:
    int mWidth;
    int mHeight;
    int mRowsFilled = 0;
    cColourIndex mColours;
    std::vector<uint8_t> mIndexes;
};
