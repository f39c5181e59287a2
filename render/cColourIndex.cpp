/*
 * Hands out palette indexes by hashing each 32-bit pixel into 512 slots, probing linearly from
 * there.
 */
#include "render/cColourIndex.h"

namespace {

constexpr uint32_t kRgbBits = 0xFFFFFF;

} // namespace

int cColourIndex::indexOf(uint32_t pixel) {
    // The product wraps at 32 bits, and its top 9 bits pick a slot in 0..511.
    size_t slot = (pixel * 2654435761u) >> kShift;
    while (mUsed[slot]) {
        if (mPixels[slot] == pixel)
            return mIndexes[slot];
        slot = (slot + 1) % kSlots;
    }
    if (mPalette.size() == size_t(maxColours))
        return -1;
    mUsed[slot] = true;
    mPixels[slot] = pixel;
    mIndexes[slot] = uint8_t(mPalette.size());
    // Only the low 24 bits reach the palette, so pixels that differ only above them get separate
    // indexes with one colour.
    mPalette.push_back(pixel & kRgbBits);
    return mIndexes[slot];
}
