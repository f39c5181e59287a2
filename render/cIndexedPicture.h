#pragma once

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
    static constexpr int maxColours = 256;

    // Nothing when the picture holds more than maxColours pixel values or no pixel.
    static std::optional<cIndexedPicture> of(const cSurface& picture);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // Colours 0x00RRGGBB, one per index.
    const std::vector<uint32_t>& palette() const { return mPalette; }
    // width() indexes per row, rows one after the other.
    const uint8_t* indexes() const { return mIndexes.data(); }

private:
    cIndexedPicture(int width, int height);

    int mWidth;
    int mHeight;
    std::vector<uint32_t> mPalette;
    std::vector<uint8_t> mIndexes;
};
