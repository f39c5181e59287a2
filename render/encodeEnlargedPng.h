#pragma once

#include "render/PngCompression.h"

#include <string>

class cIndexedPicture;
class cSurface;

// The picture enlarged `factor` times (1 to 4) with the editor's pixel-art
// scaler, as the bytes of a PNG file that decodes to the pixels of
// encodePng(picture.getScaled(factor)). A picture of at most 256 colours (any
// drawn from the game's graphics) becomes a palette PNG made row by row from
// its enlarged indexes, so the enlarged picture is never held whole; a picture
// of more colours is enlarged whole and written as RGB with libpng's own
// settings, whatever the compression asked.
std::string encodeEnlargedPng(cSurface& picture, int factor, PngCompression compression = PngCompression::Fast);

// The palette PNG of the picture enlarged `factor` times (1 to 4), made row by
// row from its enlarged indexes.
std::string encodeEnlargedPng(const cIndexedPicture& picture, int factor,
                              PngCompression compression = PngCompression::Fast);
