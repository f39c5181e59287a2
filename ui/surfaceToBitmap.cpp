#include "ui/surfaceToBitmap.h"

#include <SDL.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

wxBitmap surfaceToBitmap(SDL_Surface* surface, int width, int height) {
    if (!surface || surface->format->BytesPerPixel != 4)
        return wxBitmap();
    const int w = width < 0 ? surface->w : std::min(width, surface->w);
    const int h = height < 0 ? surface->h : std::min(height, surface->h);
    if (w <= 0 || h <= 0)
        return wxBitmap();

    // Writing the toolkit's own pixel rows directly is an order of magnitude
    // faster than going through a wxImage, and this runs on every paint.
    wxBitmap bitmap(w, h, 24);
    wxNativePixelData data(bitmap);
    if (!data)
        return wxBitmap();
    SDL_LockSurface(surface);
    wxNativePixelData::Iterator rowStart(data);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        wxNativePixelData::Iterator out = rowStart;
        for (int x = 0; x < w; ++x, ++out) {
            uint32_t pixel;
            std::memcpy(&pixel, row + x * 4, 4);
            out.Red() = static_cast<unsigned char>(pixel >> 16);
            out.Green() = static_cast<unsigned char>(pixel >> 8);
            out.Blue() = static_cast<unsigned char>(pixel);
        }
        rowStart.OffsetY(data, 1);
    }
    SDL_UnlockSurface(surface);
    return bitmap;
}
