/*
 * Tests the two PNG writers. writePng saves an SDL surface as RGB. writePalettePng asks a callback
 * for each row of palette indexes in turn and saves them against a palette of 1 to 256 colours.
 * Files are read back through libpng's simplified API. A palette file must decode to the same RGB
 * bytes the RGB writer saves for the same picture. Refused input, a throwing row source and an
 * unwritable path must raise an error, and the palette writer must leave no file behind.
 */
#include "render/writePng.h"

#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "render/cSurface.h"

#include <png.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

TEST(writePng, WritesThePixelsAsRgb) {
    cSurface picture(3, 2);
    picture.row(0)[0] = 0xFF0000;
    picture.row(0)[2] = 0x0000FF;
    picture.row(1)[1] = 0x123456;
    TempDir dir;
    const std::string path = (dir.path() / "out.png").string();
    // Pixels not set stay 0, because a new surface starts black.
    writePng(picture.surface, path);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // Three bytes a pixel, row by row: red, black, blue, then black, 0x123456, black.
    const std::vector<uint8_t> expected = {255, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0x12, 0x34, 0x56, 0, 0, 0};
    EXPECT_EQ(rgb, expected);
}

TEST(writePng, UnwritablePathIsReported) {
    cSurface picture(1, 1);
    TempDir dir;
    // The folder in the path does not exist, so the write fails as a FileException.
    EXPECT_THROW(writePng(picture.surface, (dir.path() / "no-folder" / "out.png").string()), formats::FileException);
}

namespace {

struct DecodedPng {
    bool hasColourMap = false;
    png_uint_32 width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

DecodedPng decodeAsRgb(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // The header is read first to record whether the file stored a colour map, before asking for
    // 8-bit RGB.
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
    DecodedPng decoded;
    decoded.hasColourMap = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    decoded.width = image.width;
    decoded.height = image.height;
    image.format = PNG_FORMAT_RGB;
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) << path;
    return decoded;
}

// Index of pixel (x, y) in a picture of `colours` colours: every colour turns up.
uint8_t indexAt(int x, int y, int colours) { return uint8_t((x * 7 + y * 13) % colours); }

} // namespace

TEST(writePalettePng, DecodesToTheSamePixelsAsTheRgbWriter) {
    struct Case { int width, height, colours; };
    for (const Case c : {Case{1, 1, 1}, Case{7, 3, 5}, Case{64, 40, 256}, Case{300, 2, 17}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + std::to_string(c.colours));
        std::vector<uint32_t> palette;
        for (int i = 0; i < c.colours; ++i)
            palette.push_back(uint32_t(i * 0x010305 + 0x400000 * (i & 1)) & 0xFFFFFF);
        cSurface picture(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                picture.row(y)[x] = palette[indexAt(x, y, c.colours)];
        TempDir dir;
        const std::string rgbPath = (dir.path() / "rgb.png").string();
        const std::string palettePath = (dir.path() / "palette.png").string();
        writePng(picture.surface, rgbPath);
        std::vector<int> rowsAsked;
        // The callback gets a row number and a buffer of width indexes to fill, and every row
        // asked for is recorded.
        writePalettePng(c.width, c.height, palette,
                        [&](int y, uint8_t* indexes) {
                            rowsAsked.push_back(y);
                            for (int x = 0; x < c.width; ++x)
                                indexes[x] = indexAt(x, y, c.colours);
                        },
                        palettePath);

        const DecodedPng fromRgb = decodeAsRgb(rgbPath);
        const DecodedPng fromPalette = decodeAsRgb(palettePath);
        EXPECT_TRUE(fromPalette.hasColourMap);
        EXPECT_EQ(fromPalette.width, png_uint_32(c.width));
        EXPECT_EQ(fromPalette.height, png_uint_32(c.height));
        // Written by index, the picture must decode to exactly what the RGB writer saved for the
        // same colours.
        EXPECT_EQ(fromPalette.rgb, fromRgb.rgb);
        std::vector<int> topToBottom(size_t(c.height));
        for (int y = 0; y < c.height; ++y)
            topToBottom[size_t(y)] = y;
        // Each row is asked for once, top to bottom, with none skipped or repeated.
        EXPECT_EQ(rowsAsked, topToBottom);
    }
}

TEST(writePalettePng, RefusesWhatItCannotWriteAndLeavesNoFile) {
    const std::vector<uint32_t> twoColours = {0x000000, 0xFFFFFF};
    const auto zeros = [](int, uint8_t*) {};
    struct Case {
        const char* what;
        int width, height;
        std::vector<uint32_t> palette;
        PaletteRowSource rows;
    };
    const std::vector<Case> cases = {
        {"index past the palette", 4, 3, twoColours, [](int y, uint8_t* row) { row[3] = y == 2 ? 2 : 1; }},
        {"no pixels", 0, 3, twoColours, zeros},
        {"no colours", 4, 3, {}, zeros},
        {"too many colours", 4, 3, std::vector<uint32_t>(257), zeros},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = (dir.path() / "out.png").string();
        try {
            writePalettePng(c.width, c.height, c.palette, c.rows, path);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // Each refusal is a runtime_error whose message contains the target path.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        // Even an error found at the last row must leave no partly written file.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST(writePalettePng, AFailingRowSourceLeavesNoFile) {
    TempDir dir;
    const std::string path = (dir.path() / "out.png").string();
    const auto failOnSecondRow = [](int y, uint8_t* row) {
        if (y == 1)
            throw std::logic_error("no row");
        row[0] = 0;
    };
    // The callback's own logic_error must come out unchanged, not turned into a runtime_error, and
    // the half-written file must be gone.
    EXPECT_THROW(writePalettePng(1, 2, {0x000000}, failOnSecondRow, path), std::logic_error);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(writePalettePng, UnwritablePathIsReported) {
    // The path's top folder does not exist, so the file cannot be created.
    EXPECT_THROW(writePalettePng(1, 1, {0x000000}, [](int, uint8_t* row) { row[0] = 0; },
                                 "/nonexistent-folder/out.png"),
                 std::runtime_error);
}
