#include "render/writePng.h"

#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "render/cSurface.h"

#include <png.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

TEST(writePng, WritesThePixelsAsRgb) {
    cSurface picture(3, 2);
    picture.row(0)[0] = 0xFF0000;
    picture.row(0)[2] = 0x0000FF;
    picture.row(1)[1] = 0x123456;
    TempDir dir;
    const std::string path = (dir.path() / "out.png").string();
    writePng(picture.surface, path);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    const std::vector<uint8_t> expected = {255, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0x12, 0x34, 0x56, 0, 0, 0};
    EXPECT_EQ(rgb, expected);
}

TEST(writePng, UnwritablePathIsReported) {
    cSurface picture(1, 1);
    TempDir dir;
    EXPECT_THROW(writePng(picture.surface, (dir.path() / "no-folder" / "out.png").string()), formats::FileException);
}
