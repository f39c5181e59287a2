#include "render/encodeEnlargedPng.h"

#include "fixtures/RenderWorld.h"
#include "render/cScreenPlayfield.h"
#include "render/cSurface.h"
#include "render/cWholeMapContext.h"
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
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        ADD_FAILURE() << image.message;
        return decoded;
    }
    decoded.palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    decoded.width = image.width;
    decoded.height = image.height;
    image.format = PNG_FORMAT_RGB;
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
            rgb.push_back(uint8_t(row[x] >> 16));
            rgb.push_back(uint8_t(row[x] >> 8));
            rgb.push_back(uint8_t(row[x]));
        }
    }
    return rgb;
}

// At every zoom the PNG decodes to the enlarged picture the RGB path wrote.
void expectTheScaledPixels(cSurface& picture, bool asPalette) {
    for (int zoom = 1; zoom <= 4; ++zoom) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        const DecodedPng decoded = decode(encodeEnlargedPng(picture, zoom));
        const SDL_Surface* scaled = picture.getScaled(zoom);
        EXPECT_EQ(decoded.palette, asPalette);
        ASSERT_EQ(decoded.width, unsigned(scaled->w));
        ASSERT_EQ(decoded.height, unsigned(scaled->h));
        EXPECT_TRUE(decoded.rgb == rgbOf(scaled));
    }
}

} // namespace

// A synthetic scenario of varied tiles, a selected structure and a unit.
TEST(encodeEnlargedPng, PaletteIndexesEnlargeToTheScaledPicture) {
    ExeImageBuilder b;
    b.structure(3, {"Big", "", 0, 1, 8});
    b.unit(0, {"Tank", "", 0, 0, 0, 200, RenderWorld::units2First + 30, 1});
    RenderWorld world(b);
    world.groups[8] = {130, 131, 132, 133};
    world.addShape(200, 12, 12, 30);
    world.addShape(RenderWorld::units2First + 30, 10, 10, 40);
    for (uint16_t p = 0; p < 4096; ++p)
        world.map[p].tile = uint16_t(100 + (p * 7 + p / 64) % 5);
    world.columns = world.rows = 64;
    world.scale = 2;
    world.house(0).addStructure(3, 256, 22 * 64 + 22);
    world.house(0).addUnit(0, 256, 25 * 64 + 25, 0, 0);
    world.cursor = 22 * 64 + 22;
    cScreenPlayfield playfield(world);
    playfield.setView(playfield.playArea().x, playfield.playArea().y);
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

TEST(encodeEnlargedPng, GameScenariosKeepTheirPixels) {
    const char* dir = std::getenv("HALVEX_GAME_DATA");
    if (!dir)
        GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    cGameData game(dir);
    ASSERT_FALSE(game.load());
    cSession session(game);
    for (const char* name : {"SCENO021.INI", "SCENA001.INI", "SCENH022.INI"}) {
        SCOPED_TRACE(name);
        session.open({cScenarioSource::Kind::GameArchive, name});
        expectTheScaledPixels(*cWholeMapContext::compose(session), true);
    }
}
