#pragma once

#include "formats/PalFile.h"
#include "formats/SurfacePtr.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

// The decompression steps of the game's shape frames, and the conversion of
// decoded pixels into 8-bit surfaces in the reader's palette. The decoders
// never read outside their input nor write outside their output: a damaged
// stream ends the decoding where it goes wrong, and the rest of the output
// keeps what the caller put there.
class Decode {
public:
    explicit Decode(formats::Palette palette) : mPalette(std::move(palette)) {}
    virtual ~Decode() = default;

    // Decompresses a Format80 stream into output (zero-filled by the caller,
    // its size the output size). Returns the number of bytes written.
    static size_t decodeFormat80(const std::vector<uint8_t>& input, std::vector<uint8_t>& output);
    // Expands (0, n) pairs into n zero bytes and copies other bytes; a (0, 0)
    // pair ends it. Reads at most inputLength bytes; output past the end of
    // output is dropped. Returns the number of bytes written.
    static size_t expandZeroRuns(const std::vector<uint8_t>& input, size_t inputLength, std::vector<uint8_t>& output);
    // Each pixel v below 16 becomes table[v]; larger values are left as they are.
    static void remapPixels(std::vector<uint8_t>& pixels, const std::array<uint8_t, 16>& table);

    // An 8-bit surface of width x height in this reader's palette, the pixels
    // row by row. Throws when SDL cannot create it.
    SurfacePtr createSurface(int height, const std::vector<uint8_t>& pixels, int width) const;

protected:
    formats::Palette mPalette;
};
