#include "graphics/scale/ScaledRows.h"

#include "graphics/scale/scalebit.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace {

// Few values, so that neighbours are often equal and every branch of the
// rules is taken.
std::vector<uint8_t> randomIndexes(unsigned width, unsigned height, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> pixels(size_t(width) * height);
    for (uint8_t& p : pixels)
        p = uint8_t(random() % 3);
    return pixels;
}

std::vector<uint8_t> wholeImage(const std::vector<uint8_t>& source, unsigned width, unsigned height, unsigned factor) {
    if (factor == 1)
        return source;
    std::vector<uint8_t> scaled(size_t(factor) * width * factor * height);
    EXPECT_TRUE(scale::scaleImage(factor, scaled.data(), factor * width, source.data(), width, 1, width, height));
    return scaled;
}

} // namespace

// Row by row, top to bottom or bottom to top, equals the whole-image scaler.
TEST(ScaledRows, EqualTheWholeImageScaler) {
    struct Size {
        unsigned width, height;
    };
    for (const Size size : {Size{1, 1}, Size{1, 6}, Size{7, 1}, Size{2, 2}, Size{9, 7}, Size{31, 17}}) {
        const std::vector<uint8_t> source = randomIndexes(size.width, size.height, size.width * 100 + size.height);
        for (unsigned factor = 1; factor <= 4; ++factor) {
            SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + " at " +
                         std::to_string(factor));
            const std::vector<uint8_t> expected = wholeImage(source, size.width, size.height, factor);
            scale::ScaledRows rows(source.data(), size.width, size.width, size.height, factor);
            ASSERT_EQ(rows.width(), factor * size.width);
            ASSERT_EQ(rows.height(), factor * size.height);
            std::vector<uint8_t> downwards(expected.size()), upwards(expected.size());
            for (unsigned y = 0; y < rows.height(); ++y)
                rows.row(y, downwards.data() + size_t(y) * rows.width());
            for (unsigned y = rows.height(); y-- > 0;)
                rows.row(y, upwards.data() + size_t(y) * rows.width());
            EXPECT_EQ(downwards, expected);
            EXPECT_EQ(upwards, expected);
        }
    }
}

TEST(ScaledRows, RefusesWhatItCannotEnlarge) {
    const uint8_t pixel = 0;
    EXPECT_THROW(scale::ScaledRows(&pixel, 1, 1, 1, 0), std::invalid_argument);
    EXPECT_THROW(scale::ScaledRows(&pixel, 1, 1, 1, 5), std::invalid_argument);
    EXPECT_THROW(scale::ScaledRows(&pixel, 1, 0, 1, 2), std::invalid_argument);
}
