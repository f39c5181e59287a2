#include "formats/ShpFile.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"

#include <algorithm>
#include <iterator>

namespace {
const char* const kLocation = "ShpFile";
const size_t kFrameHeaderSize = 10;
const size_t kRemapTableSize = 16;

formats::Exception incompleteHeader(size_t needed, size_t size) {
    return formats::Exception(kLocation, formats::formatMessage(
        "Shp-File-Header is not complete! Header should be %zu bytes big, but Shp-File is only %zu bytes long.",
        needed, size));
}
} // namespace

// Layout (little-endian), starting with the 16-bit frame count n, then one of
// three frame tables:
//   n = 1:  uint16 absolute start of the frame, uint16 one past its end (0: ends at byte 1)
//   relative (most releases): n uint32 offsets measured from byte 2, then the
//           low 16 bits of the end offset (from byte 2) closing the last frame
//   absolute (US 1.0): n + 1 uint16 absolute offsets, the last one the file size
// Each frame: type, unused, height, width, 4 unused bytes, uint16 decoded size,
// for types 1 and 3 a 16-entry remap table, then the frame data to its end.
ShpFile::ShpFile(std::istream& stream, formats::Palette palette) : Decode(std::move(palette)) {
    stream.seekg(0);
    mBytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (mBytes.size() < 2) throw incompleteHeader(2, mBytes.size());
    formats::ByteReader reader(mBytes, kLocation);
    mFrameCount = reader.readUint16LE();
    if (mFrameCount == 0) throw formats::Exception(kLocation, "There are no files in this shp-File!");
    if (mFrameCount == 1) {
        if (mBytes.size() < 6) throw incompleteHeader(6, mBytes.size());
        uint16_t end = reader.peekUint16LE(4);
        mFrames.push_back({reader.peekUint16LE(2), end == 0 ? 1u : end - 1u});
    } else if (hasAbsoluteTable()) {
        readAbsoluteTable();
    } else {
        readRelativeTable();
    }
}

// The first offset tells the tables apart: the absolute one's points just
// past its n + 1 words (2n + 4), the relative one's past its n + 1 longs
// measured from byte 2 (4n + 2); they differ for every n above 1.
bool ShpFile::hasAbsoluteTable() const {
    formats::ByteReader reader(mBytes, kLocation);
    size_t tableEnd = 2 + 2 * (size_t(mFrameCount) + 1);
    return reader.contains(0, tableEnd) && reader.peekUint16LE(2) == tableEnd;
}

// A file cut short is told by the table's last word; bytes after that end
// (padding) are not part of any frame.
void ShpFile::readAbsoluteTable() {
    formats::ByteReader reader(mBytes, kLocation);
    const size_t end = reader.peekUint16LE(2 + 2 * size_t(mFrameCount));
    if (end > mBytes.size())
        throw formats::Exception(kLocation, formats::formatMessage(
            "The frame table says this SHP-File ends at byte %zu, but it is only %zu bytes big.", end, mBytes.size()));
    for (size_t i = 0; i < mFrameCount; ++i)
        mFrames.push_back({reader.peekUint16LE(2 + 2 * i), reader.peekUint16LE(4 + 2 * i) - 1u});
}

void ShpFile::readRelativeTable() {
    size_t headerSize = 4 * size_t(mFrameCount) + 4;
    if (mBytes.size() < headerSize) throw incompleteHeader(headerSize, mBytes.size());
    formats::ByteReader reader(mBytes, kLocation);
    reader.seek(2);
    for (size_t i = 0; i < mFrameCount; ++i) {
        uint64_t start = uint64_t(reader.readUint32LE()) + 2;
        if (i > 0) {
            uint64_t previousEnd = start - 1;
            if (previousEnd > mBytes.size())
                throw formats::Exception(kLocation, formats::formatMessage(
                    "The File with Index %zu, goes until byte %llu, but this SHP-File is only %zu bytes big.", i,
                    static_cast<unsigned long long>(previousEnd), mBytes.size()));
            mFrames.back().end = static_cast<uint32_t>(previousEnd);
        }
        mFrames.push_back({static_cast<uint32_t>(start), 0});
    }
    mFrames.back().end = reader.readUint16LE() + 1u;
}

// One past the frame's last byte. The last frame's end is stored in 16 bits;
// when that wrapped (a file beyond 64 KiB), the frame runs to the end of the file.
uint64_t ShpFile::frameEnd(uint16_t index, size_t dataStart) const {
    uint64_t end = uint64_t(mFrames[index].end) + 1;
    if (index + 1 == mFrameCount && end < dataStart) end = mBytes.size();
    return end;
}

// The frame's bytes from dataStart to its end, clipped to the file.
std::vector<uint8_t> ShpFile::frameData(uint16_t index, size_t dataStart) const {
    const uint64_t end = std::min<uint64_t>(frameEnd(index, dataStart), mBytes.size());
    if (end <= dataStart) return {};
    return formats::ByteReader(mBytes, kLocation).sub(dataStart, end - dataStart).readBytes(end - dataStart);
}

ShpFile::FrameHeader ShpFile::readHeader(uint16_t index) const {
    if (index >= mFrames.size())
        throw formats::Exception(kLocation, formats::formatMessage(
            "There is no File with Index %d: this SHP-File has %zu.", index, mFrames.size()));
    const ShpFrameEntry& entry = mFrames[index];
    formats::ByteReader reader(mBytes, kLocation);
    if (!reader.contains(entry.start, kFrameHeaderSize))
        throw formats::Exception(kLocation, formats::formatMessage(
            "The File with Index %d starts at byte %u, but this SHP-File is only %zu bytes big.", index, entry.start,
            mBytes.size()));
    reader.seek(entry.start);
    FrameHeader header{};
    header.type = reader.readUint8();
    reader.skip(1);
    header.height = reader.readUint8();
    header.width = reader.readUint8();
    reader.skip(4);
    header.decodedSize = reader.readUint16LE();
    if (header.type > 3)
        throw formats::Exception(kLocation,
                                 formats::formatMessage("Type %d in SHP-Files not supported!", header.type));
    return header;
}

// A frame is whole when its bytes lie inside the file and decode to exactly
// the pixels its header promises: anything less would draw as garbage.
void ShpFile::checkFrame(uint16_t index) const {
    std::vector<uint8_t> pixels;
    uint8_t width = 0, height = 0;
    const Decoded decoded = decode(index, pixels, width, height);
    const uint64_t end = frameEnd(index, mFrames[index].start + kFrameHeaderSize);
    auto fail = [&](const std::string& what) {
        throw formats::Exception(kLocation, formats::formatMessage("The File with Index %d at byte %u ", index,
                                                                   mFrames[index].start) + what);
    };
    if (end > mBytes.size())
        fail(formats::formatMessage("goes until byte %llu, but this SHP-File is only %zu bytes big.",
                                    static_cast<unsigned long long>(end), mBytes.size()));
    if (decoded.runs < decoded.runsExpected)
        fail(formats::formatMessage("decompresses to %zu of its %zu bytes.", decoded.runs, decoded.runsExpected));
    if (decoded.pixels < pixels.size())
        fail(formats::formatMessage("holds %zu of its %u x %u pixels.", decoded.pixels, unsigned(width),
                                    unsigned(height)));
}

void ShpFile::decodeFrame(uint16_t index, std::vector<uint8_t>& pixels, uint8_t& width, uint8_t& height) const {
    decode(index, pixels, width, height);
}

ShpFile::Decoded ShpFile::decode(uint16_t index, std::vector<uint8_t>& pixels, uint8_t& width, uint8_t& height) const {
    const FrameHeader header = readHeader(index);
    const uint8_t type = header.type;
    const uint16_t decodedSize = header.decodedSize;
    width = header.width;
    height = header.height;

    std::vector<uint8_t> data = frameData(index, mFrames[index].start + kFrameHeaderSize);
    bool remapped = type == 1 || type == 3;
    std::array<uint8_t, kRemapTableSize> table{};
    size_t tableBytes = remapped ? std::min(data.size(), kRemapTableSize) : 0;
    std::copy(data.begin(), data.begin() + tableBytes, table.begin());
    data.erase(data.begin(), data.begin() + tableBytes);

    pixels.assign(size_t(width) * height, 0);
    Decoded decoded{};
    if (type <= 1) {
        std::vector<uint8_t> runs(decodedSize, 0);
        decoded.runsExpected = decodedSize;
        decoded.runs = decodeFormat80(data, runs);
        decoded.pixels = expandZeroRuns(runs, decodedSize, pixels);
    } else {
        decoded.pixels = expandZeroRuns(data, decodedSize, pixels);
    }
    if (remapped) remapPixels(pixels, table);
    return decoded;
}
