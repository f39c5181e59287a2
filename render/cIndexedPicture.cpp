#include "render/cIndexedPicture.h"

#include "render/cSurface.h"

#include <array>

namespace {

constexpr uint32_t kRgbBits = 0xFFFFFF;

// Pixel value to index, open addressing over twice as many slots as there can
// be colours, so a lookup is a multiplication and, almost always, one compare.
class ColourTable {
public:
    // The index of `pixel`, given the next free index when it is new; -1 when
    // a new pixel value finds the table full.
    int indexOf(uint32_t pixel, std::vector<uint32_t>& palette) {
        size_t slot = (pixel * 2654435761u) >> kShift;
        while (mUsed[slot]) {
            if (mPixels[slot] == pixel)
                return mIndexes[slot];
            slot = (slot + 1) % kSlots;
        }
        if (palette.size() == size_t(cIndexedPicture::maxColours))
            return -1;
        mUsed[slot] = true;
        mPixels[slot] = pixel;
        mIndexes[slot] = uint8_t(palette.size());
        palette.push_back(pixel & kRgbBits);
        return mIndexes[slot];
    }

private:
    static constexpr size_t kSlots = 2 * cIndexedPicture::maxColours;
    static constexpr unsigned kShift = 23;
    std::array<uint32_t, kSlots> mPixels{};
    std::array<uint8_t, kSlots> mIndexes{};
    std::array<bool, kSlots> mUsed{};
};

} // namespace

cIndexedPicture::cIndexedPicture(int width, int height)
    : mWidth(width), mHeight(height), mIndexes(size_t(width) * size_t(height)) {}

std::optional<cIndexedPicture> cIndexedPicture::of(const cSurface& picture) {
    if (picture.width() == 0 || picture.height() == 0)
        return std::nullopt;
    cIndexedPicture indexed(picture.width(), picture.height());
    ColourTable table;
    uint8_t* out = indexed.mIndexes.data();
    for (int y = 0; y < picture.height(); ++y) {
        const uint32_t* row = picture.row(y);
        // Neighbouring pixels repeat often: the last one's index saves a lookup.
        uint32_t last = row[0];
        int lastIndex = table.indexOf(last, indexed.mPalette);
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] != last) {
                last = row[x];
                lastIndex = table.indexOf(last, indexed.mPalette);
            }
            if (lastIndex < 0)
                return std::nullopt;
            *out++ = uint8_t(lastIndex);
        }
    }
    return indexed;
}
