#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <istream>
#include <vector>

namespace formats {
// A palette record: 256 colours (the fourth byte of each 0), owned by whoever holds it.
using Palette = std::vector<SDL_Color>;
} // namespace formats

// The game's 256-colour palette file.
class PalFile {
public:
    // Reads 768 bytes: red, green, blue per entry, 6 bits each. Throws
    // formats::Exception (location "PalFile") for a shorter stream.
    explicit PalFile(std::istream& stream);
    virtual ~PalFile() = default;

    formats::Palette getPalette() const;

    // red, green, blue, each the file's value times 4 in 8 bits
    std::array<std::array<uint8_t, 3>, 256> colours{};
};
