#include "formats/Decode.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"

#include <algorithm>

namespace {
const char* const kLocation = "Decode";

// The output side of a Format80 decoding: writes stop at the end of the
// buffer, and copies may only read bytes that were already written.
class Format80Output {
public:
    explicit Format80Output(std::vector<uint8_t>& bytes) : mBytes(bytes) {}

    size_t written() const { return mOut; }
    bool put(uint8_t value) {
        if (mOut >= mBytes.size()) return false;
        mBytes[mOut++] = value;
        return true;
    }
    bool fill(size_t count, uint8_t value) {
        for (size_t i = 0; i < count; ++i)
            if (!put(value)) return false;
        return true;
    }
    // Byte by byte, so a source overlapping the bytes being written repeats them.
    bool copyFrom(size_t source, size_t count) {
        if (source >= mOut) return false;
        for (size_t i = 0; i < count; ++i)
            if (!put(mBytes[source + i])) return false;
        return true;
    }
    bool copyBack(size_t distance, size_t count) { return distance <= mOut && copyFrom(mOut - distance, count); }

private:
    std::vector<uint8_t>& mBytes;
    size_t mOut = 0;
};

// One command after its command byte; false ends the decoding.
bool decodeCommand(uint8_t command, formats::ByteReader& in, Format80Output& out) {
    if (command < 0x80) {
        if (in.remaining() < 1) return false;
        size_t distance = ((command & 0x0F) << 8) | in.readUint8();
        return out.copyBack(distance, ((command >> 4) & 7) + 3);
    }
    if (command < 0xC0) {
        size_t count = command & 0x3F;
        if (in.remaining() < count) return false;
        for (size_t i = 0; i < count; ++i)
            if (!out.put(in.readUint8())) return false;
        return true;
    }
    if (command < 0xFE) {
        if (in.remaining() < 2) return false;
        return out.copyFrom(in.readUint16LE(), (command & 0x3F) + 3);
    }
    if (in.remaining() < (command == 0xFE ? 3u : 4u)) return false;
    size_t count = in.readUint16LE();
    if (command == 0xFE) return out.fill(count, in.readUint8());
    return out.copyFrom(in.readUint16LE(), count);
}
} // namespace

// Format80: a sequence of commands (16-bit fields little-endian):
//   0x80                 end of the stream
//   0x81..0xBF           c & 0x3F literal bytes follow
//   0x00..0x7F, b        copy ((c >> 4) & 7) + 3 bytes from ((c & 0x0F) << 8 | b) bytes back
//   0xC0..0xFD, off16    copy (c & 0x3F) + 3 bytes from the output's start + off
//   0xFE, count16, v     write count copies of v
//   0xFF, count16, off16 copy count bytes from the output's start + off
// A command that would read past the input, write past the output, or copy
// from bytes not yet written ends the decoding; what was written stays.
size_t Decode::decodeFormat80(const std::vector<uint8_t>& input, std::vector<uint8_t>& output) {
    formats::ByteReader in(input, kLocation);
    Format80Output out(output);
    while (!in.eof()) {
        uint8_t command = in.readUint8();
        if (command == 0x80 || !decodeCommand(command, in, out)) break;
    }
    return out.written();
}

size_t Decode::expandZeroRuns(const std::vector<uint8_t>& input, size_t inputLength, std::vector<uint8_t>& output) {
    formats::ByteReader in(input.data(), std::min(inputLength, input.size()), kLocation);
    size_t out = 0;
    while (!in.eof() && out < output.size()) {
        uint8_t value = in.readUint8();
        if (value != 0) {
            output[out++] = value;
            continue;
        }
        uint8_t count = in.eof() ? 0 : in.readUint8();
        if (count == 0) break;
        size_t end = std::min(output.size(), out + count);
        std::fill(output.begin() + out, output.begin() + end, 0);
        out = end;
    }
    return out;
}

void Decode::remapPixels(std::vector<uint8_t>& pixels, const std::array<uint8_t, 16>& table) {
    for (uint8_t& pixel : pixels)
        if (pixel < table.size()) pixel = table[pixel];
}

SurfacePtr Decode::createSurface(int height, const std::vector<uint8_t>& pixels, int width) const {
    SurfacePtr surface(width < 0 || height < 0 ? nullptr : SDL_CreateRGBSurface(0, width, height, 8, 0, 0, 0, 0));
    if (!surface) throw formats::Exception(kLocation, "Unable to create SDL_Surface");
    SDL_SetColors(surface.get(), const_cast<SDL_Color*>(mPalette.data()), 0, static_cast<int>(mPalette.size()));
    SDL_LockSurface(surface.get());
    auto* target = static_cast<uint8_t*>(surface->pixels);
    for (size_t y = 0; target && y < size_t(height); ++y) {
        size_t rowStart = std::min(pixels.size(), y * width);
        size_t rowEnd = std::min(pixels.size(), rowStart + width);
        std::copy(pixels.begin() + rowStart, pixels.begin() + rowEnd, target + y * surface->pitch);
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}
