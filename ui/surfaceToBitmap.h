#pragma once

#include <wx/bitmap.h>

struct SDL_Surface;

// The one bridge from a 32-bit drawing surface (pixels 0x00RRGGBB) to the
// toolkit. `width` and `height` crop to the top-left part of the surface when
// they are smaller than it (a panel shows no more of an enlarged picture than
// fits its client area, so converting the rest would be wasted work); -1 means
// the whole surface. A null or non-32-bit surface gives an invalid bitmap.
wxBitmap surfaceToBitmap(SDL_Surface* surface, int width = -1, int height = -1);

// The same for the picture enlarged `factor` times (1 to 4) with the editor's
// pixel-art scaler: the pixels of surfaceToBitmap of the enlarged copy, made a
// row at a time, so the enlarged picture is never held whole. An empty
// picture or a factor out of range gives an invalid bitmap.
wxBitmap enlargedToBitmap(SDL_Surface* picture, int factor, int width = -1, int height = -1);
