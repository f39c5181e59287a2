/*
 * Tests scale::ScaledRows, which hands out one enlarged row at a time on request, against the
 * whole-image scaleImage. randomPixels makes pictures with few distinct values, and wholeImage
 * gives the expected picture for factors 1 to 4. The typed test runs the same check for 8-bit and
 * 32-bit pixels and asks for rows in both directions. A further test checks which constructor
 * arguments are refused.
 */
#include "graphics/scale/ScaledRows.h"

#include "graphics/scale/scalebit.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace {

// Few values, so that neighbours are often equal and every branch of the
// rules is taken; in 32 bits they differ in every byte.
template <class Pixel> std::vector<Pixel> randomPixels(unsigned width, unsigned height, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<Pixel> pixels(size_t(width) * height);
    for (Pixel& p : pixels)
        p = Pixel(Pixel(random() % 3) * Pixel(0x01010101u));
    return pixels;
}

template <class Pixel>
std::vector<Pixel> wholeImage(const std::vector<Pixel>& source, unsigned width, unsigned height, unsigned factor) {
    // Factor 1 is never passed to scaleImage, because the source is already the expected picture.
    if (factor == 1)
        return source;
    std::vector<Pixel> scaled(size_t(factor) * width * factor * height);
    const unsigned bytes = sizeof(Pixel);
    // The factor is used directly as the scaleImage mode number, and the call's success is checked
    // too.
    EXPECT_TRUE(scale::scaleImage(factor, scaled.data(), factor * width * bytes, source.data(), width * bytes, bytes,
                                  width, height));
    return scaled;
}

template <class Pixel> class ScaledRowsOf : public ::testing::Test {};
using PixelTypes = ::testing::Types<uint8_t, uint32_t>;
TYPED_TEST_SUITE(ScaledRowsOf, PixelTypes);

} // namespace

// Row by row, top to bottom or bottom to top, equals the whole-image scaler,
// for palette indexes and 32-bit colours alike.
TYPED_TEST(ScaledRowsOf, EqualTheWholeImageScaler) {
    using Pixel = TypeParam;
    struct Size {
        unsigned width, height;
    };
    for (const Size size : {Size{1, 1}, Size{1, 6}, Size{7, 1}, Size{2, 2}, Size{9, 7}, Size{31, 17}}) {
        const std::vector<Pixel> source = randomPixels<Pixel>(size.width, size.height, size.width * 100 + size.height);
        for (unsigned factor = 1; factor <= 4; ++factor) {
            SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + " at " +
                         std::to_string(factor));
            const std::vector<Pixel> expected = wholeImage(source, size.width, size.height, factor);
            scale::ScaledRows<Pixel> rows(source.data(), size.width, size.width, size.height, factor);
            ASSERT_EQ(rows.width(), factor * size.width);
            ASSERT_EQ(rows.height(), factor * size.height);
            std::vector<Pixel> downwards(expected.size()), upwards(expected.size());
            // Downwards asks for rows in order, and upwards asks for the last row first, so
            // ScaledRows must give the same rows whatever order they are requested in.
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
    // Factors 0 and 5 lie outside the 1 to 4 the typed test covers.
    EXPECT_THROW(scale::ScaledRows(&pixel, 1, 1, 1, 0), std::invalid_argument);
    EXPECT_THROW(scale::ScaledRows(&pixel, 1, 1, 1, 5), std::invalid_argument);
    // A zero in the third argument is refused as well.
    EXPECT_THROW(scale::ScaledRows(&pixel, 1, 0, 1, 2), std::invalid_argument);
}
