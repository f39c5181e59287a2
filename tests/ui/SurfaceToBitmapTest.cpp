/*
 * Tests converting 32-bit SDL surfaces to wxBitmaps, either cropped from the top-left corner or
 * enlarged by a whole factor. It also checks that a null, 8-bit or zero-width surface gives a
 * bitmap that is not ok.
 */
#include "ui/surfaceToBitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstdint>
#include <memory>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr makeSurface(int w, int h)
{
    // A 32-bit depth with all-zero masks lets SDL choose its default layout, so 0x00FF0000 is red
    // and 0x000000FF is blue.
    return SurfacePtr(SDL_CreateRGBSurface(0, w, h, 32, 0, 0, 0, 0), SDL_FreeSurface);
}

void setPixel(SDL_Surface* s, int x, int y, uint32_t value)
{
    // Rows are stepped by pitch in bytes, which can be larger than four bytes times the width.
    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = value;
}

TEST(SurfaceToBitmap, KeepsSizeAndColours)
{
    auto surface = makeSurface(3, 2);
    setPixel(surface.get(), 0, 0, 0x00FF0000);
    setPixel(surface.get(), 1, 0, 0x0000FF00);
    setPixel(surface.get(), 2, 1, 0x000000FF);

    wxImage image = surfaceToBitmap(surface.get()).ConvertToImage();
    ASSERT_EQ(image.GetWidth(), 3);
    ASSERT_EQ(image.GetHeight(), 2);
    EXPECT_EQ(image.GetRed(0, 0), 255);
    EXPECT_EQ(image.GetGreen(0, 0), 0);
    EXPECT_EQ(image.GetBlue(0, 0), 0);
    EXPECT_EQ(image.GetGreen(1, 0), 255);
    EXPECT_EQ(image.GetBlue(2, 1), 255);
    EXPECT_EQ(image.GetRed(1, 1), 0);
}

TEST(SurfaceToBitmap, CropsToTopLeftAndRefusesWhatItCannotShow)
{
    auto surface = makeSurface(8, 8);
    setPixel(surface.get(), 1, 1, 0x00FFFFFF);
    // The crop is 2 wide, but the asked height of 20 is limited to the surface's 8 rows.
    wxBitmap cropped = surfaceToBitmap(surface.get(), 2, 20);
    EXPECT_EQ(cropped.GetWidth(), 2);
    EXPECT_EQ(cropped.GetHeight(), 8);
    EXPECT_EQ(cropped.ConvertToImage().GetRed(1, 1), 255);

    EXPECT_FALSE(surfaceToBitmap(nullptr).IsOk());
    SurfacePtr eightBit(SDL_CreateRGBSurface(0, 4, 4, 8, 0, 0, 0, 0), SDL_FreeSurface);
    EXPECT_FALSE(surfaceToBitmap(eightBit.get()).IsOk());

    // Scaling by 3 turns pixel (1,1) into pixels 3 to 5, so (4,4) is white and (2,2) is black; the
    // result is then cropped to 20 by 5.
    wxBitmap enlarged = enlargedToBitmap(surface.get(), 3, 20, 5);
    EXPECT_EQ(enlarged.GetWidth(), 20);
    EXPECT_EQ(enlarged.GetHeight(), 5);
    EXPECT_EQ(enlarged.ConvertToImage().GetRed(4, 4), 255);
    EXPECT_EQ(enlarged.ConvertToImage().GetRed(2, 2), 0);
    EXPECT_FALSE(enlargedToBitmap(surface.get(), 5).IsOk());
    EXPECT_FALSE(enlargedToBitmap(eightBit.get(), 2).IsOk());
    SurfacePtr empty(SDL_CreateRGBSurface(0, 0, 4, 32, 0, 0, 0, 0), SDL_FreeSurface);
    EXPECT_FALSE(enlargedToBitmap(empty.get(), 2).IsOk());
}

} // namespace
