#pragma once

#include <string>

struct SDL_Surface;

// A 32-bit picture (pixels 0x00RRGGBB, as every cSurface and its enlarged
// copy hold them) as the bytes of an 8-bit RGB PNG file. Throws
// std::runtime_error for a picture of another depth.
std::string encodePng(const SDL_Surface* picture);

// The same written to a file through writeFileAtomically, so a failed write
// leaves an old picture in place; throws formats::FileException naming the
// file when it cannot be written.
void writePng(const SDL_Surface* picture, const std::string& fileName);
