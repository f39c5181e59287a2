#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Pixel values to palette indexes, handed out in the order the values first
// appear. Open addressing over twice as many slots as there can be colours,
// so a lookup is a multiplication and, almost always, one compare.
class cColourIndex {
public:
    static constexpr int maxColours = 256;

    // The index of `pixel`, given the next free index when it is new; -1 when
    // a new pixel value finds every index taken.
    int indexOf(uint32_t pixel);
    // The colours 0x00RRGGBB, one per index.
    const std::vector<uint32_t>& palette() const { return mPalette; }

private:
    static constexpr size_t kSlots = 2 * maxColours;
    static constexpr unsigned kShift = 23;

    std::array<uint32_t, kSlots> mPixels{};
    std::array<uint8_t, kSlots> mIndexes{};
    std::array<bool, kSlots> mUsed{};
    std::vector<uint32_t> mPalette;
};
