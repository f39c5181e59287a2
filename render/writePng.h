#pragma once

#include <string>

class cSurface;

// Writes the picture as an 8-bit RGB PNG file. Throws std::runtime_error
// naming the file when it cannot be written.
void writePng(const cSurface& picture, const std::string& fileName);
