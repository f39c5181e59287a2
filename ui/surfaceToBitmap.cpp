#include "ui/surfaceToBitmap.h"

#include <SDL.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

wxBitmap surfaceToBitmap(SDL_Surface* surface, int width, int height)
{
    if (!surface || surface->format->BytesPerPixel != 4)
        return wxBitmap();
    const int w = width < 0 ? surface->w : std::min(width, surface->w);
    const int h = height < 0 ? surface->h : std::min(height, surface->h);
    if (w <= 0 || h <= 0)
        return wxBitmap();

    // wxImage takes ownership of a malloc'ed RGB buffer.
    auto* rgb = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * 3));
    if (!rgb)
        return wxBitmap();
    SDL_LockSurface(surface);
    unsigned char* out = rgb;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < w; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + x * 4, 4);
            *out++ = static_cast<unsigned char>(pixel >> 16);
            *out++ = static_cast<unsigned char>(pixel >> 8);
            *out++ = static_cast<unsigned char>(pixel);
        }
    }
    SDL_UnlockSurface(surface);
    return wxBitmap(wxImage(w, h, rgb, false));
}
