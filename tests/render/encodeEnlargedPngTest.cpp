/*
 * Checks that encodeEnlargedPng and wholeMapPicture write PNGs that decode to the same pixels
 * getScaled gives, at zooms 1 to 4. Each check encodes a picture and decodes it back to RGB bytes
 * through libpng's simplified API. Those bytes are compared with the scaled surface's 32-bit
 * pixels unpacked by rgbOf, and the test also checks whether a colour map was stored. For the
 * whole map, the band-wise wholeMapPicture output is compared with a picture composed in one
 * piece. The real-game test runs only when HALVEX_GAME_DATA is set.
 */
#include "fixtures/stageDocument.h"
#include "render/encodeEnlargedPng.h"

#include "fixtures/GameFolderBuilder.h"
#include "fixtures/GameState.h"
#include "fixtures/RenderWorld.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "render/cScreenPlayfield.h"
#include "render/cSurface.h"
#include "render/cUnitPainter.h"
#include "render/cWholeMapContext.h"
#include "render/wholeMapPicture.h"
#include "session/cGameData.h"
#include "session/cSession.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using fixtures::RenderWorld;

namespace {

struct DecodedPng {
    bool palette = false;
    unsigned width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

DecodedPng decode(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    DecodedPng decoded;
    // On a header failure the test is marked failed and an empty result comes back, which the
    // callers' size checks then reject.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        ADD_FAILURE() << image.message;
        return decoded;
    }
    decoded.palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    decoded.width = image.width;
    decoded.height = image.height;
    // Setting format after begin_read picks the output layout, so libpng expands a stored colour
    // map into plain RGB and both kinds of file compare byte for byte.
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE uses the format just set: width * height * 3 bytes.
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) << image.message;
    return decoded;
}

// The pixels of the picture the editor's scaler makes, as RGB bytes.
std::vector<uint8_t> rgbOf(const SDL_Surface* picture) {
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(picture->w) * picture->h * 3);
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                                            size_t(y) * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            // Pixels are 0x00RRGGBB, so red is bits 16 to 23 and blue is the low byte, the order
            // of PNG_FORMAT_RGB.
            rgb.push_back(uint8_t(row[x] >> 16));
            rgb.push_back(uint8_t(row[x] >> 8));
            rgb.push_back(uint8_t(row[x]));
        }
    }
    return rgb;
}

void expectPixelsOf(const std::string& png, const SDL_Surface* scaled, bool asPalette) {
    const DecodedPng decoded = decode(png);
    EXPECT_EQ(decoded.palette, asPalette);
    // The size checks are assertions, so a wrong size stops before the bytes are compared.
    ASSERT_EQ(decoded.width, unsigned(scaled->w));
    ASSERT_EQ(decoded.height, unsigned(scaled->h));
    EXPECT_TRUE(decoded.rgb == rgbOf(scaled));
}

// At every zoom the PNG decodes to the enlarged picture the RGB path wrote.
void expectTheScaledPixels(cSurface& picture, bool asPalette) {
    for (int zoom = 1; zoom <= 4; ++zoom) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        // encodeEnlargedPng gets the unscaled picture and the zoom, and must match getScaled
        // exactly, also at zoom 1 where getScaled returns the surface itself.
        expectPixelsOf(encodeEnlargedPng(picture, zoom), picture.getScaled(zoom), asPalette);
    }
}

// The picture drawn a band at a time is the whole picture drawn at once.
void expectTheWholeMap(cSession& session) {
    // compose builds the whole map as one surface, and wholeMapPicture must reach the same pixels
    // through its own path, always as a colour-mapped PNG.
    const std::unique_ptr<cSurface> whole = cWholeMapContext::compose(session);
    for (int zoom = 1; zoom <= 4; ++zoom) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        expectPixelsOf(wholeMapPicture(session, zoom), whole->getScaled(zoom), true);
    }
}

} // namespace

// A synthetic scenario of varied tiles, a selected structure and a unit.
TEST(encodeEnlargedPng, PaletteIndexesEnlargeToTheScaledPicture) {
    ExeImageBuilder b;
    b.structure(3, {"Big", "", 0, 1, 8});
    b.unit(0, {"Tank", "", 0, 0, 0, 200, RenderWorld::units2First + 30, 1});
    RenderWorld world(b);
    // Structure 3 was given tile group 8, and these four tiles are what it draws with.
    world.groups[8] = {130, 131, 132, 133};
    world.addShape(200, 12, 12, 30);
    world.addShape(RenderWorld::units2First + 30, 10, 10, 40);
    // Tiles 100 to 104 depend on both column and row, because p / 64 shifts the pattern each row,
    // so neighbouring cells differ.
    for (uint16_t p = 0; p < 4096; ++p)
        world.map[p].tile = uint16_t(100 + (p * 7 + p / 64) % 5);
    world.columns = world.rows = 64;
    world.scale = 2;
    // Cells are row * 64 + column, so 22 * 64 + 22 is column 22, row 22, which is also where the
    // cursor sits.
    world.house(0).addStructure(3, 256, 22 * 64 + 22);
    world.house(0).addUnit(0, 256, 25 * 64 + 25, 0, 0);
    world.cursor = 22 * 64 + 22;
    cScreenPlayfield playfield(world);
    playfield.setView(playfield.playArea().x, playfield.playArea().y);
    // The picture is sized to the play area in whole cells, starting at the view set just above.
    playfield.width = playfield.playArea().width * cScreenPlayfield::cellSize;
    playfield.height = playfield.playArea().height * cScreenPlayfield::cellSize;
    cSurface picture(playfield.width, playfield.height);
    playfield.draw(picture);
    expectTheScaledPixels(picture, true);
}

// More than 256 colours cannot take a palette: the picture is written as RGB.
TEST(encodeEnlargedPng, ManyColoursStayRgb) {
    cSurface picture(20, 15);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.row(y)[x] = uint32_t(x * 0x010203 + y * 0x030100) & 0xFFFFFF;
    expectTheScaledPixels(picture, false);
}

// Sprites larger than a cell on every row, two a row in neighbouring
// columns, reach across every border between two bands; the shimmering ones
// take their colours from the terrain to their right.
TEST(wholeMapPicture, BandsJoinIntoTheWholePicture) {
    constexpr uint16_t kUnitsFirstShape = 9; // after MOUSE, BTTN, SHAPES, UNITS2 and UNITS1
    GameFolderBuilder folder;
    // These two frames give the Tank and the Worm bodies of 30 x 30 and 26 x 20 pixels.
    folder.shapeFiles[5].frames = {GameFolderBuilder::patternFrame(30, 30), GameFolderBuilder::patternFrame(26, 20)};
    folder.exe.unit(0, {"Tank", "", 0, 0, 0, kUnitsFirstShape});
    folder.exe.unit(1, {"Worm", "", cUnitPainter::shimmerFlag, 0, 0, kUnitsFirstShape + 1});
    // Map scale 0, which the scenario picks, is set to the area x=1 y=1 width 62 height 62.
    folder.exe.mapScale(0, 1, 1, 62, 62);
    // The landscape's 81 tiles, each with a pattern a shimmer can be told apart on.
    folder.tiles.clear();
    folder.mapGroups[9].clear();
    for (uint16_t t = 0; t < 81; ++t) {
        GameFileBuilder::Bytes tile(256);
        for (size_t p = 0; p < tile.size(); ++p)
            tile[p] = uint8_t((p % 16 + 3 * (p / 16) + t) % 16);
        folder.tiles.push_back(tile);
        folder.mapGroups[9].push_back(t);
    }
    const std::string scenario = "[BASIC]\r\nMapScale=0\r\n[MAP]\r\nSeed=7\r\n";
    folder.scenarioMembers = {{"BANDS.INI", GameFileBuilder::Bytes(scenario.begin(), scenario.end())}};
    TempDir dir;
    fixtures::GameState state(folder.write(dir));
    cSession& session = state.session();
    session.open({cScenarioSource::Kind::GameArchive, "BANDS.INI"});
    fixtures::stageDocument(session, [](cScenario& scenario) {
        for (uint16_t row = 0; row < 64; ++row)
            for (uint16_t column : {20, 21})
                scenario.house(0).addUnit(uint16_t((row + column) % 2), 256, uint16_t(row * 64 + column + row % 2),
                                          uint8_t(row * 32), 0);
    });
    expectTheWholeMap(session);
}

TEST(encodeEnlargedPng, GameScenariosKeepTheirPixels) {
    const char* dir = std::getenv("HALVEX_GAME_DATA");
    if (!dir)
        GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    cGameData game(dir);
    // load gives a falsy result on success.
    ASSERT_FALSE(game.load());
    cSession session(game);
    for (const char* name : {"SCENO021.INI", "SCENA001.INI", "SCENH022.INI"}) {
        SCOPED_TRACE(name);
        session.open({cScenarioSource::Kind::GameArchive, name});
        // Each scenario's composed map goes through encodeEnlargedPng, and then the band-wise
        // wholeMapPicture is compared with that same composition.
        expectTheScaledPixels(*cWholeMapContext::compose(session), true);
        expectTheWholeMap(session);
    }
}
