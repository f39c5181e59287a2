/*
 * Tests scale::scaleImage, which enlarges a picture by a mode whose factors come from
 * scale::scaleFactor, against hand-drawn results and against itself. Image holds a tightly packed
 * buffer. scaled() sizes a destination by the mode's factors, fills it with a background and calls
 * scaleImage with each row's byte slice and the pixel size. Further helpers make seeded random
 * pictures, widen 8-bit pictures into larger pixel types and mirror pictures, so results can be
 * compared across pixel sizes, flips and modes. The tests cover borders, flat and thin pictures,
 * refused arguments, Scale4x against two Scale2x passes, the tall modes and rows wider than the
 * picture.
 */
#include "graphics/scale/scalebit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using scale::scaleImage;

namespace {

// A picture of palette-like values with a tightly packed buffer.
template <class Pixel>
struct Image {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<Pixel> pixels;

    // Pixels are in row-major order with no padding, so one row takes width times the pixel size
    // in bytes.
    Image(unsigned w, unsigned h, Pixel fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    // The list is taken as given; its length must be w times h for at() to stay in range.
    Image(unsigned w, unsigned h, std::initializer_list<Pixel> values) : width(w), height(h), pixels(values) {}

    Pixel& at(unsigned x, unsigned y) { return pixels[size_t(y) * width + x]; }
    Pixel at(unsigned x, unsigned y) const { return pixels[size_t(y) * width + x]; }
    // Bytes per row as scaleImage expects them; this Image never pads its rows.
    unsigned slice() const { return width * sizeof(Pixel); }
    bool operator==(const Image& o) const { return width == o.width && height == o.height && pixels == o.pixels; }
};

template <class Pixel>
Image<Pixel> scaled(unsigned mode, const Image<Pixel>& src, Pixel background = 0x5A) {
    const scale::ScaleFactor f = scale::scaleFactor(mode);
    Image<Pixel> dst(src.width * f.x, src.height * f.y, background);
    scaleImage(mode, dst.pixels.data(), dst.slice(), src.pixels.data(), src.slice(), sizeof(Pixel), src.width,
               src.height);
    return dst;
}

template <class Pixel>
Image<Pixel> randomImage(unsigned w, unsigned h, unsigned seed, unsigned colours = 3) {
    std::mt19937 rng(seed);
    Image<Pixel> img(w, h);
    for (Pixel& p : img.pixels)
        p = Pixel(rng() % colours);
    return img;
}

template <class To, class From>
Image<To> widen(const Image<From>& src, To spread) {
    Image<To> out(src.width, src.height);
    for (size_t i = 0; i < src.pixels.size(); ++i)
        out.pixels[i] = To(src.pixels[i] * spread);
    return out;
}

// Mirrors a picture left-right and/or top-bottom.
template <class Pixel>
Image<Pixel> flipped(Image<Pixel> img, bool horizontal, bool vertical) {
    Image<Pixel> out(img.width, img.height);
    for (unsigned y = 0; y < img.height; ++y)
        for (unsigned x = 0; x < img.width; ++x)
            out.at(horizontal ? img.width - 1 - x : x, vertical ? img.height - 1 - y : y) = img.at(x, y);
    return out;
}

const uint32_t K = 0x000000;
const uint32_t W = 0xFFFFFF;
// The modes the tests run: 2, 3 and 4, their 202, 303 and 404 forms, and the tall 203 and 204.
const unsigned allModes[] = {2, 202, 3, 303, 4, 404, 203, 204};

} // namespace

// The top-left pixel black and the rest white: the corner is cut diagonally,
// with the missing neighbours at every border taken from the pixel itself.
// The same picture flipped gives the flipped result at every border.
TEST(ScaleImage, BlackCornerAtEveryBorder) {
    const Image<uint32_t> src(2, 2, {K, W, W, W});
    const Image<uint32_t> scale2(4, 4, {K, K, W, W, //
                                        K, W, W, W, //
                                        W, W, W, W, //
                                        W, W, W, W});
    const Image<uint32_t> scale3(6, 6, {K, K, K, W, W, W, //
                                        K, K, W, W, W, W, //
                                        K, W, W, W, W, W, //
                                        W, W, W, W, W, W, //
                                        W, W, W, W, W, W, //
                                        W, W, W, W, W, W});
    // All four combinations of flips, including no flip at all.
    for (bool h : {false, true})
        for (bool v : {false, true}) {
            SCOPED_TRACE(testing::Message() << "flip h=" << h << " v=" << v);
            EXPECT_EQ(scaled(2, flipped(src, h, v)), flipped(scale2, h, v));
            EXPECT_EQ(scaled(3, flipped(src, h, v)), flipped(scale3, h, v));
        }
}

TEST(ScaleImage, IsolatedPixelBecomesSolidBlock) {
    // The centre pixel differs from all its neighbours; the test expects its 2 by 2 block to stay
    // 9 and every other pixel to stay 7.
    Image<uint8_t> src(3, 3, 7);
    src.at(1, 1) = 9;
    const Image<uint8_t> out = scaled(2, src);
    for (unsigned y = 0; y < 6; ++y)
        for (unsigned x = 0; x < 6; ++x)
            EXPECT_EQ(out.at(x, y), (x / 2 == 1 && y / 2 == 1) ? 9 : 7) << x << "," << y;
}

TEST(ScaleImage, SingleColourStaysSingleColourInEveryMode) {
    for (unsigned mode : allModes) {
        // A 5 by 4 picture of one value must give that value everywhere in every mode.
        const Image<uint16_t> out = scaled(mode, Image<uint16_t>(5, 4, 0x1234));
        for (uint16_t p : out.pixels)
            ASSERT_EQ(p, 0x1234) << "mode " << mode;
    }
}

TEST(ScaleImage, RefusesWhatItCannotDo) {
    const Image<uint32_t> src = randomImage<uint32_t>(4, 4, 1);
    Image<uint32_t> dst(16, 16, 0xABCDEF);
    const Image<uint32_t> untouched = dst;
    // Mode 5 is not one of the modes scaleImage knows.
    EXPECT_FALSE(scaleImage(5, dst.pixels.data(), dst.slice(), src.pixels.data(), src.slice(), 4, 4, 4));
    // A pixel size of 3 bytes is refused.
    EXPECT_FALSE(scaleImage(2, dst.pixels.data(), dst.slice(), src.pixels.data(), src.slice(), 3, 4, 4));
    // A zero width is refused.
    EXPECT_FALSE(scaleImage(2, dst.pixels.data(), dst.slice(), src.pixels.data(), src.slice(), 4, 0, 4));
    // A zero height is refused.
    EXPECT_FALSE(scaleImage(4, dst.pixels.data(), dst.slice(), src.pixels.data(), src.slice(), 4, 4, 0));
    // A refused call must leave every destination pixel as it was.
    EXPECT_EQ(dst, untouched);
}

// The rules compare pixels only for equality, so 8-, 16- and 32-bit pixels
// holding the same pattern give the same pattern.
TEST(ScaleImage, EveryPixelSizeGivesTheSamePicture) {
    const Image<uint8_t> src8 = randomImage<uint8_t>(9, 7, 42);
    for (unsigned mode : allModes) {
        SCOPED_TRACE(mode);
        // The 8-bit result is the reference that the widened runs are compared against.
        const Image<uint8_t> out8 = scaled(mode, src8);
        EXPECT_EQ(scaled(mode, widen<uint16_t>(src8, 0x0101)), widen<uint16_t>(out8, 0x0101));
        EXPECT_EQ(scaled(mode, widen<uint32_t>(src8, 0x01010101)), widen<uint32_t>(out8, 0x01010101));
    }
}

// The streaming Scale4x equals Scale2x of Scale2x, including pictures too
// small for the rows it keeps in flight.
TEST(ScaleImage, Scale4xIsScale2xTwice) {
    // Sizes include sides of one and two pixels, which are smaller than the rows the streaming
    // scaler keeps in flight.
    const std::pair<unsigned, unsigned> sizes[] = {{1, 1}, {1, 5}, {5, 1}, {2, 2}, {3, 2}, {2, 3}, {13, 11}};
    unsigned seed = 0;
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const Image<uint32_t> src = randomImage<uint32_t>(w, h, ++seed);
        const Image<uint32_t> twice = scaled(2, scaled(2, src));
        EXPECT_EQ(scaled(4, src), twice);
        // Mode 404 is checked against the same two passes of mode 2.
        EXPECT_EQ(scaled(404, src), twice);
    }
}

// A one-pixel-wide or -high picture has equal neighbours on one axis, so
// every mode repeats its pixels.
TEST(ScaleImage, ThinPicturesArePlainlyRepeated) {
    for (unsigned mode : allModes) {
        SCOPED_TRACE(mode);
        const scale::ScaleFactor f = scale::scaleFactor(mode);
        for (const Image<uint8_t>& src : {randomImage<uint8_t>(1, 6, 3), randomImage<uint8_t>(6, 1, 4)}) {
            const Image<uint8_t> out = scaled(mode, src);
            for (unsigned y = 0; y < out.height; ++y)
                for (unsigned x = 0; x < out.width; ++x)
                    ASSERT_EQ(out.pixels[size_t(y) * out.width + x], src.pixels[size_t(y / f.y) * src.width + x / f.x]);
        }
    }
}

// 203 and 204 are Scale2x's top and bottom rows around Scale3x's middle-row
// side pixels.
TEST(ScaleImage, TallModesCombineScale2xAndScale3xRows) {
    // Only two values, so that equal neighbours are common.
    const Image<uint8_t> src = randomImage<uint8_t>(8, 6, 7, 2);
    const Image<uint8_t> two = scaled(2, src);
    const Image<uint8_t> three = scaled(3, src);
    for (unsigned mode : {203u, 204u}) {
        SCOPED_TRACE(mode);
        // 203 gives three output rows per source row and 204 gives four, while the width stays
        // twice the source, as in Scale2x.
        const unsigned rowsPerPixel = mode == 203 ? 3 : 4;
        const Image<uint8_t> out = scaled(mode, src);
        for (unsigned r = 0; r < src.height; ++r)
            for (unsigned x = 0; x < out.width; ++x) {
                const unsigned top = r * rowsPerPixel;
                // The first output row of each source row is Scale2x's top row, and the last is
                // Scale2x's bottom row.
                ASSERT_EQ(out.at(x, top), two.at(x, 2 * r));
                ASSERT_EQ(out.at(x, top + rowsPerPixel - 1), two.at(x, 2 * r + 1));
                // Scale3x's middle row has three pixels per source pixel: an even x takes the left
                // one and an odd x the right one, so x 5 reads Scale3x column 3*2+2 = 8.
                const uint8_t middle = three.at(3 * (x / 2) + (x % 2 ? 2 : 0), 3 * r + 1);
                // One middle row for 203 and two for 204.
                for (unsigned m = 1; m + 1 < rowsPerPixel; ++m)
                    ASSERT_EQ(out.at(x, top + m), middle);
            }
    }
}

// Rows are addressed by their slices, not by the width.
TEST(ScaleImage, HonoursSlices) {
    const Image<uint32_t> packed = randomImage<uint32_t>(5, 4, 9);
    // Source rows are 9 pixels apart although the picture is 5 wide; the slice is in bytes for
    // 32-bit pixels.
    const unsigned srcSlice = 9 * 4;
    // The padding holds a value that the random picture of values 0 to 2 cannot hold, so reading
    // it would change the result.
    std::vector<uint32_t> src(9 * 4, 0xEEEEEE);
    for (unsigned y = 0; y < 4; ++y)
        for (unsigned x = 0; x < 5; ++x)
            src[y * 9 + x] = packed.pixels[y * 5 + x];
    // Destination rows are 17 pixels long, of which the 5-wide picture at factor 3 uses 15.
    const unsigned dstSlice = 17 * 4;
    std::vector<uint32_t> dst(17 * 12, 0x777777);
    ASSERT_TRUE(scaleImage(3, dst.data(), dstSlice, src.data(), srcSlice, 4, 5, 4));
    Image<uint32_t> expected = scaled(3, packed);
    for (unsigned y = 0; y < 12; ++y)
        for (unsigned x = 0; x < 17; ++x)
            ASSERT_EQ(dst[y * 17 + x], x < 15 ? expected.at(x, y) : 0x777777u) << x << "," << y;
}
