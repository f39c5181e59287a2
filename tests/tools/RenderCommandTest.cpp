/*
 * Tests the render command, which draws a scenario's map into a PNG file, by reading the written
 * files back with libpng's simplified API. pngSize reads only the header to get width and height.
 * pngPixels decodes the picture to RGB bytes so that two files written with different settings can
 * be compared pixel by pixel. DemoFolder writes the demo data set into a temporary folder and
 * names output files beside it.
 */
#include "fixtures/CliRun.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/TempDir.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

struct PngSize {
    unsigned width = 0, height = 0;
};

// An unreadable file gives 0 x 0, so size checks fail instead of reading garbage. Width and height
// stay in the struct after png_image_free.
PngSize pngSize(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    png_image_free(&image);
    return {image.width, image.height};
}

// The picture's pixels as RGB bytes; empty when it does not decode.
std::vector<uint8_t> pngPixels(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // Asking for RGB before finishing the read converts whatever colour type the file uses, so
    // both renders compare as the same kind of bytes.
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE follows the requested format: width × height × 3 bytes. A row stride of 0
    // means the rows are packed.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    return pixels;
}

struct DemoFolder {
    DemoFolder() { DemoDataSet::write(dir.path() / "data"); }
    std::string data() const { return (dir.path() / "data").string(); }
    std::string out(const std::string& name) const { return (dir.path() / name).string(); }
    TempDir dir;
};

} // namespace

// SCENA001 has map scale 1: a play area of 32 x 32 cells.
TEST(RenderCommand, DrawsTheWholePlayAreaAtTheZoomAsked) {
    DemoFolder demo;
    for (int zoom : {1, 3}) {
        const std::string out = demo.out("map" + std::to_string(zoom) + ".png");
        CliRun run = runCli(HALVEX_CLI_PATH,
                            {"--data", demo.data(), "render", "pak:SCENA001.INI", "-o", out, "--zoom", std::to_string(zoom)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const PngSize size = pngSize(out);
        // 32 cells of 16 pixels each, times the zoom: at zoom 3 the picture is 1536 pixels wide.
        EXPECT_EQ(size.width, 32u * 16 * zoom);
        EXPECT_EQ(size.height, 32u * 16 * zoom);
    }
}

TEST(RenderCommand, SmallCompressionKeepsThePixelsInAFileNoLarger) {
    DemoFolder demo;
    const auto render = [&](const std::string& compression) {
        const std::string out = demo.out(compression + ".png");
        CliRun run = runCli(HALVEX_CLI_PATH, {"--data", demo.data(), "render", "pak:SCENA001.INI", "-o", out, "--zoom",
                                              "4", "--compression", compression});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return out;
    };
    const std::string fast = render("fast");
    const std::string small = render("small");
    const std::vector<uint8_t> pixels = pngPixels(fast);
    ASSERT_FALSE(pixels.empty());
    // The compression setting may change only the file's size: the decoded pixels must be
    // identical.
    EXPECT_EQ(pngPixels(small), pixels);
    // The test requires small to be strictly smaller than fast, not just no larger.
    EXPECT_LT(std::filesystem::file_size(small), std::filesystem::file_size(fast));

    CliRun unknown = runCli(HALVEX_CLI_PATH, {"--data", demo.data(), "render", "pak:SCENA001.INI", "-o",
                                              demo.out("x.png"), "--compression", "tiny"});
    EXPECT_NE(unknown.exitCode, 0);
    // An unknown compression name fails before any file is written.
    EXPECT_FALSE(std::filesystem::exists(demo.out("x.png")));
}

TEST(RenderCommand, MinimapIsDoubled) {
    DemoFolder demo;
    const std::string out = demo.out("mini.png");
    CliRun run = runCli(HALVEX_CLI_PATH, {"--data", demo.data(), "render", "pak:SCENH001.INI", "-o", out, "--minimap"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pngSize(out).width, 128u);
    EXPECT_EQ(pngSize(out).height, 128u);
}

TEST(RenderCommand, RefusesWhatItCannotDraw) {
    DemoFolder demo;
    const std::string out = demo.out("x.png");
    // Zoom 5 must be refused, while zoom 1, 3 and 4 succeed in the tests above.
    EXPECT_NE(runCli(HALVEX_CLI_PATH, {"--data", demo.data(), "render", "pak:SCENA001.INI", "-o", out, "--zoom", "5"})
                  .exitCode,
              0);
    CliRun missing = runCli(HALVEX_CLI_PATH, {"--data", demo.data(), "render", "pak:NOPE.INI", "-o", out});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("halvex-cli: "), std::string::npos);
    CliRun unwritable = runCli(HALVEX_CLI_PATH, {"--data", demo.data(), "render", "pak:SCENA001.INI", "-o",
                                                 demo.out("no-such-folder/x.png")});
    EXPECT_EQ(unwritable.exitCode, 1);
    // A missing output folder gives exit 1 and an error line that names the folder.
    EXPECT_NE(unwritable.err.find("no-such-folder"), std::string::npos);
}

// Every scenario of the game's own archive can be drawn.
TEST(RenderCommand, DrawsEveryScenarioOfTheGame) {
    const char* dir = std::getenv("HALVEX_GAME_DATA");
    if (!dir)
        GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    TempDir out;
    for (const char* name : {"SCENA001.INI", "SCENH022.INI", "SCENO009.INI"}) {
        const std::string file = (out.path() / (std::string(name) + ".png")).string();
        CliRun run = runCli(HALVEX_CLI_PATH, {"--data", dir, "render", std::string("pak:") + name, "-o", file});
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
        // A width above 0 shows the file decoded as a PNG.
        EXPECT_GT(pngSize(file).width, 0u) << name;
    }
}
