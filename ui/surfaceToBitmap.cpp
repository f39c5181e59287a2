/*
 * Turns SDL surfaces of 32-bit pixels into 24-bit wx bitmaps, row by row, through one shared
 * writer. The plain copy reads surface rows in place, while the enlarged copy has the scaler
 * produce each scaled row into one buffer just before it is written. Both lock the surface only
 * while its pixels are read.
 */
#include "ui/surfaceToBitmap.h"

#include "graphics/scale/ScaledRows.h"

#include <SDL.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Only 4-byte pixels are accepted; any other depth, or null, counts as not true colour.
bool isTrueColour(const SDL_Surface* surface) { return surface && surface->format->BytesPerPixel == 4; }

// Uses the pitch, not the width, because a surface row can be padded beyond its pixels.
const uint32_t* pixelRow(const SDL_Surface* surface, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                             static_cast<size_t>(y) * surface->pitch);
}

// A w x h bitmap of the rows of 0x00RRGGBB pixels that rowAt(y) gives.
// Writing the toolkit's own pixel rows directly is an order of magnitude
// faster than going through a wxImage, and this runs on every paint.
template <class RowAt> wxBitmap bitmapOfRows(int w, int h, RowAt rowAt) {
    if (w <= 0 || h <= 0)
        return wxBitmap();
    // 24 bits: the pixels' top byte is dropped, so the bitmap has no alpha.
    wxBitmap bitmap(w, h, 24);
    wxNativePixelData data(bitmap);
    if (!data)
        return wxBitmap();
    // Each row starts from a copy of the row iterator, which then moves down one row, so padding
    // at the end of a native row is skipped.
    wxNativePixelData::Iterator rowStart(data);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = rowAt(y);
        wxNativePixelData::Iterator out = rowStart;
        for (int x = 0; x < w; ++x, ++out) {
            // The casts keep the low 8 bits, so each shift picks one colour byte out of
            // 0x00RRGGBB.
            out.Red() = static_cast<unsigned char>(row[x] >> 16);
            out.Green() = static_cast<unsigned char>(row[x] >> 8);
            out.Blue() = static_cast<unsigned char>(row[x]);
        }
        rowStart.OffsetY(data, 1);
    }
    return bitmap;
}

// The crop of a side: the whole side for -1.
int cropped(int side, int wanted) { return wanted < 0 ? side : std::min(wanted, side); }

} // namespace

wxBitmap surfaceToBitmap(SDL_Surface* surface, int width, int height) {
    if (!isTrueColour(surface))
        return wxBitmap();
    // Locked for the whole copy so that the pixel pointer stays valid.
    SDL_LockSurface(surface);
    wxBitmap bitmap = bitmapOfRows(cropped(surface->w, width), cropped(surface->h, height),
                                   [surface](int y) { return pixelRow(surface, y); });
    SDL_UnlockSurface(surface);
    return bitmap;
}

wxBitmap enlargedToBitmap(SDL_Surface* picture, int factor, int width, int height) {
    if (!isTrueColour(picture) || picture->w <= 0 || picture->h <= 0 || factor < 1 || factor > 4)
        return wxBitmap();
    SDL_LockSurface(picture);
    // The pitch is passed in pixels, bytes divided by 4.
    scale::ScaledRows<uint32_t> rows(pixelRow(picture, 0), unsigned(picture->pitch / 4), unsigned(picture->w),
                                     unsigned(picture->h), unsigned(factor));
    // One buffer as wide as the enlarged row, refilled for each row that is written.
    std::vector<uint32_t> enlarged(rows.width());
    // Cropping happens before the rows are made, so rows below the crop are never scaled.
    wxBitmap bitmap = bitmapOfRows(cropped(int(rows.width()), width), cropped(int(rows.height()), height), [&](int y) {
        rows.row(unsigned(y), enlarged.data());
        return enlarged.data();
    });
    SDL_UnlockSurface(picture);
    return bitmap;
}
