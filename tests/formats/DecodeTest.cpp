/*
 * Tests Decode. decodeFormat80 unpacks a command stream into a caller's buffer of fixed size and
 * returns how many bytes it wrote. expandZeroRuns unpacks runs of zeros, remapPixels maps pixel
 * values through a 16-entry table, and createSurface builds an 8-bit SDL surface in a given
 * palette. The damaged cases check that decoding stops inside both buffers instead of throwing,
 * and reports how far it got.
 */
#include "fixtures/GameFileBuilder.h"
#include "formats/Decode.h"
#include "formats/Exception.h"

#include <gtest/gtest.h>

namespace {
using Bytes = std::vector<uint8_t>;

Bytes format80(const Bytes& stream, size_t outputSize, size_t* written = nullptr) {
    // The output starts zeroed, so bytes the stream never writes read as 0 in the expected
    // buffers.
    Bytes out(outputSize, 0);
    size_t n = Decode::decodeFormat80(stream, out);
    if (written) *written = n;
    return out;
}
} // namespace

TEST(Decode, Format80Commands) {
    struct Case {
        const char* what;
        Bytes stream;
        Bytes expected;
    };
    const Case cases[] = {
        {"end only", {0x80}, {0, 0, 0}},
        {"literals", {0x82, 'A', 'B', 0x80}, {'A', 'B', 0}},
        {"relative copy repeats an overlapping source", {0x81, 7, 0x70, 0x01, 0x80},
         {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
        {"fill", {0xFE, 5, 0, 7, 0x80}, {7, 7, 7, 7, 7}},
        {"short absolute copy", {0x83, 1, 2, 3, 0xC0, 0, 0, 0x80}, {1, 2, 3, 1, 2, 3}},
        {"long absolute copy", {0x82, 1, 2, 0xFF, 4, 0, 0, 0, 0x80}, {1, 2, 1, 2, 1, 2}},
    };
    // Each expected buffer also sets the output size; "end only" writes nothing and leaves its
    // three zeros.
    for (const Case& c : cases) EXPECT_EQ(format80(c.stream, c.expected.size()), c.expected) << c.what;
}

TEST(Decode, DamagedFormat80StopsInsideItsBuffers) {
    struct Case {
        const char* what;
        Bytes stream;
        Bytes expected;
        size_t written;
    };
    // The output is 3 bytes in every case. written counts the bytes produced before decoding
    // stopped: a valid leading literal 5 gives 1, and the bad command after it adds nothing.
    const Case cases[] = {
        {"fill past the output is clipped", {0xFE, 0xFF, 0xFF, 9}, {9, 9, 9}, 3},
        {"literals past the output are clipped", {0x85, 1, 2, 3, 4, 5}, {1, 2, 3}, 3},
        {"relative copy from before the start", {0x81, 5, 0x00, 0x02, 0x81, 6}, {5, 0, 0}, 1},
        {"absolute copy from bytes not yet written", {0x81, 5, 0xC0, 0x01, 0x00, 0x81, 6}, {5, 0, 0}, 1},
        {"absolute copy far outside", {0x81, 5, 0xFF, 3, 0, 0xFF, 0xFF}, {5, 0, 0}, 1},
        {"literal count past the input", {0x81, 5, 0x84, 1}, {5, 0, 0}, 1},
        {"command cut short", {0x81, 5, 0xFE, 2}, {5, 0, 0}, 1},
        {"no end marker", {0x81, 5}, {5, 0, 0}, 1},
        {"empty input", {}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        size_t written = 0;
        EXPECT_EQ(format80(c.stream, 3, &written), c.expected) << c.what;
        EXPECT_EQ(written, c.written) << c.what;
    }
}

TEST(Decode, BuilderStreamsRoundTrip) {
    Bytes data;
    // Zeros at every seventh byte and small varied values make the data irregular. The run of 200
    // fours and the 80-byte copy of earlier bytes then give the encoder a fill and a long copy to
    // use.
    for (int i = 0; i < 3000; ++i) data.push_back(static_cast<uint8_t>(i % 7 == 0 ? 0 : (i * 31) % 11));
    data.insert(data.end(), 200, 4);                       // a fill
    data.insert(data.end(), data.begin() + 10, data.begin() + 90); // a long copy
    Bytes stream = GameFileBuilder::format80(data);
    // The stream must come out shorter than the data, so the encoder really used its compressing
    // commands.
    EXPECT_LT(stream.size(), data.size());
    Bytes out(data.size(), 0);
    EXPECT_EQ(Decode::decodeFormat80(stream, out), data.size());
    EXPECT_EQ(out, data);
}

TEST(Decode, ZeroRuns) {
    Bytes out(6, 0xEE);
    // 5 is copied, 0 followed by 3 gives three zeros, 6 is copied, and the 0, 0 pair stops
    // decoding. That makes 5 bytes written, with out[5] left untouched.
    EXPECT_EQ(Decode::expandZeroRuns({5, 0, 3, 6, 0, 0, 9}, 7, out), 5u);
    EXPECT_EQ(out, (Bytes{5, 0, 0, 0, 6, 0xEE})) << "stops at the 0, 0 pair";

    Bytes small(4, 0xEE);
    // After the 1, a run of 200 cannot fit; the buffer ends as 1, 0, 0, 0 and 4 is reported.
    EXPECT_EQ(Decode::expandZeroRuns({1, 0, 200, 2}, 4, small), 4u) << "a run past the buffer is dropped";
    EXPECT_EQ(small, (Bytes{1, 0, 0, 0}));

    Bytes cut(4, 0xEE);
    // Here the length argument, the end of the input and a trailing zero without its count each
    // cut the result short.
    EXPECT_EQ(Decode::expandZeroRuns({1, 2, 3, 4}, 100, cut), 4u) << "the length is bounded by the input";
    EXPECT_EQ(Decode::expandZeroRuns({1, 2, 0}, 3, cut), 2u) << "a run without its count ends the data";
    EXPECT_EQ(Decode::expandZeroRuns({1, 2, 3}, 2, cut), 2u);
}

TEST(Decode, RemapLeavesValuesOutsideTheTable) {
    std::array<uint8_t, 16> identity{}, shifted{};
    // identity maps each value to itself; shifted adds 100 to each value from 0 to 15.
    for (int i = 0; i < 16; ++i) identity[i] = i, shifted[i] = 100 + i;
    Bytes pixels{0, 3, 15, 16, 255};
    Decode::remapPixels(pixels, identity);
    EXPECT_EQ(pixels, (Bytes{0, 3, 15, 16, 255}));
    Decode::remapPixels(pixels, shifted);
    // 16 and 255 lie beyond the 16-entry table and keep their values.
    EXPECT_EQ(pixels, (Bytes{100, 103, 115, 16, 255}));
}

TEST(Decode, CreatesAnEightBitSurfaceInThePalette) {
    formats::Palette palette(256, SDL_Color{0, 0, 0, 0});
    palette[3] = SDL_Color{12, 34, 56, 0};
    Decode decode(palette);
    // The arguments give height 2, six pixels and width 3, as the checks on w and h show.
    SurfacePtr surface = decode.createSurface(2, {1, 2, 3, 4, 5, 6}, 3);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, 3);
    EXPECT_EQ(surface->h, 2);
    EXPECT_EQ(surface->format->BitsPerPixel, 8);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    // pixels[2] is row 0, column 2; pixels[pitch] is row 1, column 0, since rows lie pitch bytes
    // apart.
    EXPECT_EQ(pixels[2], 3);
    EXPECT_EQ(pixels[surface->pitch], 4);
    EXPECT_EQ(surface->format->palette->colors[3].g, 34);
    EXPECT_TRUE(decode.createSurface(4, {1}, 4)) << "missing pixels are left blank";
    try {
        // A negative height makes creation fail, reported with location "Decode".
        decode.createSurface(-1, {}, 1);
        FAIL();
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.location, "Decode");
        EXPECT_EQ(e.message, "Unable to create SDL_Surface");
    }
}
