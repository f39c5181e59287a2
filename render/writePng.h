#pragma once

#include <string>

struct SDL_Surface;

// Writes a 32-bit picture (pixels 0x00RRGGBB, as every cSurface and its
// enlarged copy hold them) as an 8-bit RGB PNG file. Throws
// std::runtime_error naming the file when it cannot be written.
void writePng(const SDL_Surface* picture, const std::string& fileName);
