#pragma once

#include "formats/Decode.h"

#include <cstdint>
#include <istream>
#include <vector>

// Where one frame lies in a shape file: absolute offsets, end inclusive.
struct ShpFrameEntry {
    uint32_t start;
    uint32_t end;
};

// A shape file: a numbered series of small 8-bit images. Reads both frame
// tables the game's releases use.
class ShpFile : public Decode {
public:
    // Reads the whole stream and its frame table; throws formats::Exception
    // (location "ShpFile") when the table is empty or does not fit the file.
    ShpFile(std::istream& stream, formats::Palette palette);

    uint16_t frameCount() const { return mFrameCount; }
    const std::vector<ShpFrameEntry>& frames() const { return mFrames; }

    // Decodes frame `index` into width x height palette indexes, row by row.
    // Throws for an index out of range, a frame header outside the file and
    // an unknown frame type. Frame data shorter than it claims decodes as far
    // as it goes; the rest of the pixels stay 0.
    void decodeFrame(uint16_t index, std::vector<uint8_t>& pixels, uint8_t& width, uint8_t& height) const;
    // Throws what decodeFrame throws, and also for a frame whose bytes run
    // past the file or do not decode to all its pixels.
    void checkFrame(uint16_t index) const;

private:
    struct FrameHeader {
        uint8_t type, width, height;
        uint16_t decodedSize;
    };
    FrameHeader readHeader(uint16_t index) const;
    // How far a decoding got: compressed frames first expand to runsExpected
    // bytes of zero runs, which then give the pixels.
    struct Decoded {
        size_t runs, runsExpected, pixels;
    };
    Decoded decode(uint16_t index, std::vector<uint8_t>& pixels, uint8_t& width, uint8_t& height) const;
    uint64_t frameEnd(uint16_t index, size_t dataStart) const;

    bool hasAbsoluteTable() const;
    void readAbsoluteTable();
    void readRelativeTable();
    std::vector<uint8_t> frameData(uint16_t index, size_t dataStart) const;

    std::vector<uint8_t> mBytes;
    std::vector<ShpFrameEntry> mFrames;
    uint16_t mFrameCount = 0;
};
