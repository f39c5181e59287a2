/*
 * Tests the SHP frame-image reader by building archives in memory with the builder fixture and
 * checking that decoding returns the pixels that went in. load wraps the bytes in a string stream
 * and constructs a ShpFile from it. refusal turns a construction failure into its message, after
 * checking that the failure came from "ShpFile". framesOfEveryType supplies one frame of each type
 * from 0 to 3, and expectedPixels predicts what decodeFrame should return for each. The tests
 * cover both table forms, header and offset refusals, truncated or destroyed frame data, and the
 * checkFrame start-up check.
 */
#include "fixtures/GameFileBuilder.h"
#include "formats/Exception.h"
#include "formats/ShpFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
using Bytes = GameFileBuilder::Bytes;
using Table = GameFileBuilder::ShpTable;

std::unique_ptr<ShpFile> load(const Bytes& bytes) {
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    // Every palette entry is the same colour because these tests compare only the palette indices
    // that decodeFrame writes.
    return std::make_unique<ShpFile>(stream, formats::Palette(256, SDL_Color{1, 2, 3, 0}));
}

std::string refusal(const Bytes& bytes) {
    try {
        load(bytes);
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.location, "ShpFile");
        return e.message;
    }
    // A load that throws nothing yields this marker, so a test that expects a refusal message
    // fails and shows that the file was accepted.
    return "(accepted)";
}

// Pixels with zero runs and repeats, so every step of every type has work.
Bytes pattern(uint8_t width, uint8_t height, uint8_t modulo) {
    Bytes pixels;
    // Every fifth pixel is 0, and the other pixels change only every third index, which mixes zero
    // runs with repeats. With a modulo of 2 or more, indices 0 to 5 give 0,0,0,1,1,0.
    for (int i = 0; i < width * height; ++i) pixels.push_back(static_cast<uint8_t>(i % 5 == 0 ? 0 : (i / 3) % modulo));
    return pixels;
}

std::vector<GameFileBuilder::ShpFrame> framesOfEveryType() {
    std::array<uint8_t, 16> remap{};
    // The remap table holds 0x90 to 0x9F. The remapped frames use a modulo of 16, so every pixel
    // they hold is a valid index into these 16 entries.
    for (int i = 0; i < 16; ++i) remap[i] = static_cast<uint8_t>(0x90 + i);
    // Types 1 and 3 carry the remap table and types 0 and 2 carry an empty one. This lets
    // expectedPixels tell the two groups apart by type alone.
    return {{0, 16, 16, pattern(16, 16, 200), {}},
            {1, 8, 12, pattern(8, 12, 16), remap},
            {2, 24, 10, pattern(24, 10, 255), {}},
            {3, 5, 3, pattern(5, 3, 16), remap}};
}

Bytes expectedPixels(const GameFileBuilder::ShpFrame& frame) {
    Bytes pixels = frame.pixels;
    // For remapped types the stored pixels are table indices, so the decoder must translate each
    // one through the table. For example, stored 5 decodes as 0x95.
    if (frame.type == 1 || frame.type == 3)
        for (uint8_t& p : pixels) p = frame.remap[p];
    return pixels;
}

void put32(Bytes& bytes, size_t at, uint32_t value) {
    // Writes little-endian, low byte first: 5000 (0x1388) becomes 88 13 00 00.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}
} // namespace

TEST(ShpFile, DecodesEveryFrameTypeFromBothTableForms) {
    auto frames = framesOfEveryType();
    // Both table forms are loaded from the same frames, so any difference in output comes from
    // reading the table.
    for (Table table : {Table::Relative32, Table::Absolute16}) {
        auto shp = load(GameFileBuilder::shp(frames, table));
        ASSERT_EQ(shp->frameCount(), frames.size());
        for (uint16_t i = 0; i < frames.size(); ++i) {
            Bytes pixels;
            uint8_t width = 0, height = 0;
            shp->decodeFrame(i, pixels, width, height);
            EXPECT_EQ(width, frames[i].width);
            EXPECT_EQ(height, frames[i].height);
            EXPECT_EQ(pixels, expectedPixels(frames[i])) << "type " << int(frames[i].type);
        }
    }
}

TEST(ShpFile, ReadsTheFrameTables) {
    auto frames = framesOfEveryType();
    Bytes relative = GameFileBuilder::shp(frames, Table::Relative32);
    Bytes absolute = GameFileBuilder::shp(frames, Table::Absolute16);
    auto a = load(relative), b = load(absolute);
    // Four frames take five table entries, so the first frame's data begins after the 2-byte count
    // and five entries: byte 22 for 4-byte entries and byte 12 for 2-byte entries.
    EXPECT_EQ(a->frames()[0].start, 2u + 4 * 5);
    EXPECT_EQ(b->frames()[0].start, 2u + 2 * 5);
    // Frame ends are inclusive, so the last frame ends at the final byte of the file, and each
    // following frame starts one byte after the previous end.
    EXPECT_EQ(a->frames().back().end, relative.size() - 1);
    EXPECT_EQ(b->frames().back().end, absolute.size() - 1);
    EXPECT_EQ(a->frames()[1].start, a->frames()[0].end + 1);

    auto single = load(GameFileBuilder::shp({frames[2]}));
    EXPECT_EQ(single->frames()[0].start, 6u);
    Bytes zeroEnd = GameFileBuilder::shp({frames[2]});
    // Bytes 4 and 5 are cleared, and the reader still loads the file, reporting an end of 1
    // instead of refusing it.
    zeroEnd[4] = zeroEnd[5] = 0;
    EXPECT_EQ(load(zeroEnd)->frames()[0].end, 1u);
}

TEST(ShpFile, RefusesBrokenTables) {
    Bytes frameTooLong = GameFileBuilder::shp(framesOfEveryType());
    // Overwrites the four-byte table entry at byte 10. The reader then reports frame 2 as reaching
    // byte 5001, past the file's end.
    put32(frameTooLong, 2 + 4 * 2, 5000);
    EXPECT_EQ(refusal({0, 0, 1, 2}), "There are no files in this shp-File!");
    // The header size the reader demands grows with the frame count in the first two bytes. A
    // count of 2 needs 12 bytes, and the file holds only 11.
    EXPECT_EQ(refusal({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
              "Shp-File-Header is not complete! Header should be 12 bytes big, but Shp-File is only 11 bytes long.");
    // A single byte cannot even hold the two-byte frame count.
    EXPECT_EQ(refusal({1}), "Shp-File-Header is not complete! Header should be 2 bytes big, but Shp-File is only 1 bytes long.");
    EXPECT_EQ(refusal({1, 0, 6, 0}), "Shp-File-Header is not complete! Header should be 6 bytes big, but Shp-File is only 4 bytes long.");
    EXPECT_EQ(refusal(frameTooLong), "The File with Index 2, goes until byte 5001, but this SHP-File is only " +
                                         std::to_string(frameTooLong.size()) + " bytes big.");
}

TEST(ShpFile, RefusesFramesItCannotDecode) {
    Bytes bytes = GameFileBuilder::shp(framesOfEveryType());
    auto shp = load(bytes);
    Bytes pixels;
    uint8_t w, h;
    // The first byte of a frame's data is its type, so writing 4 there gives frame 1 a type the
    // decoder rejects. Loading still succeeds; the refusal comes only when that frame is decoded.
    bytes[shp->frames()[1].start] = 4;
    auto typeFour = load(bytes);
    try {
        typeFour->decodeFrame(1, pixels, w, h);
        FAIL();
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.message, "Type 4 in SHP-Files not supported!");
    }
    // Index 4 is one past the last of the four frames.
    EXPECT_THROW(shp->decodeFrame(4, pixels, w, h), formats::Exception);

    Bytes headerOutside = GameFileBuilder::shp(framesOfEveryType());
    put32(headerOutside, 2, 60000); // the first frame's start is not checked against the file
    auto outside = load(headerOutside);
    // Loading succeeds despite the far-off start, and the bad offset is caught only when frame 0
    // is decoded.
    EXPECT_THROW(outside->decodeFrame(0, pixels, w, h), formats::Exception);
}

TEST(ShpFile, ShortFrameDataDecodesAsFarAsItGoes) {
    auto frames = framesOfEveryType();
    for (size_t type = 0; type < 4; ++type) {
        Bytes whole = GameFileBuilder::shp({frames[0], frames[type]});
        auto intact = load(whole);
        // The frame table stays intact, but frame 1's data is cut short. Odd (remapped) types are
        // cut 20 bytes into the frame and even types 13 bytes in.
        size_t cut = intact->frames()[1].start + (type % 2 ? 20 : 13);
        auto shp = load(Bytes(whole.begin(), whole.begin() + cut));
        Bytes pixels;
        uint8_t width, height;
        shp->decodeFrame(1, pixels, width, height);
        // A short frame still yields a full width × height buffer rather than a truncated one.
        ASSERT_EQ(pixels.size(), size_t(width) * height);
        Bytes expected = expectedPixels(frames[type]);
        EXPECT_NE(pixels, expected) << "type " << type;
        // Missing pixels decode as index 0. For remapped types that index still passes through the
        // table, so the last pixel is remap[0].
        EXPECT_EQ(pixels.back(), type % 2 ? frames[type].remap[0] : 0) << "the missing rest stays blank";
    }
}

TEST(ShpFile, ALastFrameEndThatWrappedRunsToTheEndOfTheFile) {
    // This is a 255 × 255 frame of type 2 with every pixel 7. Two of these frames push the file
    // past 65536 bytes, beyond what a 16-bit offset can reach.
    GameFileBuilder::ShpFrame big{2, 255, 255, Bytes(255 * 255, 7), {}};
    Bytes bytes = GameFileBuilder::shp({big, big});
    // Guards the premise: if the builder compressed the frames below 64 KiB, the test would no
    // longer exercise the wrap.
    ASSERT_GT(bytes.size(), 65536u);
    auto shp = load(bytes);
    Bytes pixels;
    uint8_t w, h;
    shp->decodeFrame(1, pixels, w, h);
    EXPECT_EQ(pixels, big.pixels);
}

// checkFrame runs at start-up over every frame: a frame that would draw as
// garbage (its data destroyed or cut off) is refused with where it lies.
TEST(ShpFile, CheckFrameRefusesFramesThatWouldDrawGarbage) {
    const auto frames = framesOfEveryType();
    const Bytes whole = GameFileBuilder::shp(frames);
    auto intact = load(whole);
    for (uint16_t i = 0; i < frames.size(); ++i) EXPECT_NO_THROW(intact->checkFrame(i)) << "frame " << i;

    // Zeroes a frame from 10 + skip bytes after its start through its inclusive end. The first ten
    // bytes of the frame stay as built.
    auto zeroedFrom = [&](uint16_t frame, size_t skip) {
        Bytes bytes = whole;
        const ShpFrameEntry& entry = intact->frames()[frame];
        std::fill(bytes.begin() + entry.start + 10 + skip, bytes.begin() + entry.end + 1, 0);
        return bytes;
    };
    // The expected message quotes the compressed length, so the length is computed with the
    // builder's own zero-run encoder over frame 0's pixels.
    const size_t compressed = GameFileBuilder::zeroRuns(frames[0].pixels).size();
    const uint32_t start0 = intact->frames()[0].start, start2 = intact->frames()[2].start;
    struct Case {
        const char* what;
        Bytes bytes;
        uint16_t frame;
        std::string message;
    };
    const Case cases[] = {
        {"compressed data zeroed", zeroedFrom(0, 0), 0,
         "The File with Index 0 at byte " + std::to_string(start0) + " decompresses to 0 of its " +
             std::to_string(compressed) + " bytes."},
        {"zero-run data zeroed", zeroedFrom(2, 0), 2,
         "The File with Index 2 at byte " + std::to_string(start2) + " holds 0 of its 24 x 10 pixels."},
        {"last frame cut off", Bytes(whole.begin(), whole.end() - 4), 3,
         "goes until byte " + std::to_string(whole.size()) + ", but this SHP-File is only " +
             std::to_string(whole.size() - 4) + " bytes big."},
    };
    for (const Case& c : cases) {
        try {
            load(c.bytes)->checkFrame(c.frame);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const formats::Exception& e) {
            // Messages are matched as substrings, so the cut-off case checks only the tail of its
            // message.
            EXPECT_NE(e.message.find(c.message), std::string::npos) << c.what << ": " << e.message;
        }
    }
}

// Padding after a US 1.0 file used to turn its table into the other form and
// its offsets into nonsense; a file cut short is told by the table's end.
TEST(ShpFile, AbsoluteTableWithPaddingOrCutShortIsToldApart) {
    const auto frames = framesOfEveryType();
    const Bytes whole = GameFileBuilder::shp(frames, Table::Absolute16);
    Bytes padded = whole;
    // Five zero bytes are appended after a file that is otherwise whole.
    padded.insert(padded.end(), 5, 0);
    auto shp = load(padded);
    // The padding is ignored: the last frame still ends where the unpadded file did, and every
    // frame passes checkFrame.
    EXPECT_EQ(shp->frames().back().end, whole.size() - 1);
    for (uint16_t i = 0; i < frames.size(); ++i) EXPECT_NO_THROW(shp->checkFrame(i)) << "frame " << i;

    // Keeping only the first half leaves the table naming an end beyond the data, and the load is
    // refused with both sizes.
    const Bytes half(whole.begin(), whole.begin() + whole.size() / 2);
    EXPECT_EQ(refusal(half), "The frame table says this SHP-File ends at byte " + std::to_string(whole.size()) +
                                 ", but it is only " + std::to_string(half.size()) + " bytes big.");
}
