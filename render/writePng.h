#pragma once

#include "render/PngCompression.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

// A 32-bit picture (pixels 0x00RRGGBB, as every cSurface and its enlarged
// copy hold them) as the bytes of an 8-bit RGB PNG file. Throws
// std::runtime_error for a picture of another depth.
std::string encodePng(const SDL_Surface* picture);

// The same written to a file through writeFileAtomically, so a failed write
// leaves an old picture in place; throws formats::FileException naming the
// file when it cannot be written.
void writePng(const SDL_Surface* picture, const std::string& fileName);

// Fills one row of a palette picture: width palette indexes for row y. Rows
// are asked for once each, top to bottom, so a caller can make each one on the
// fly (an enlarged picture, say) instead of holding the whole picture.
using PaletteRowSource = std::function<void(int y, uint8_t* indexes)>;

// Writes a width x height picture of indexes into palette (colours
// 0x00RRGGBB, 1 to 256 of them) as an 8-bit palette PNG file, as hard
// compressed as asked: pictures of few colours stay small that way and even
// the fast way encodes several times faster than RGB. An index outside the palette, a
// file that cannot be written or an exception from rows stop the writing; no
// partly written file is left behind. Throws std::runtime_error naming the
// file for the first two, and lets the last one through.
void writePalettePng(int width, int height, const std::vector<uint32_t>& palette,
                     const PaletteRowSource& rows, const std::string& fileName,
                     PngCompression compression = PngCompression::Fast);

// The same as the bytes of the PNG file, for a caller that stores them itself
// (atomically, or on the standard output). Throws std::runtime_error for what
// writePalettePng refuses, and lets an exception from rows through.
std::string encodePalettePng(int width, int height, const std::vector<uint32_t>& palette, const PaletteRowSource& rows,
                             PngCompression compression = PngCompression::Fast);
