#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace formats {

// Bounds-checked, position-based access to a byte buffer it does not own.
// Every read past the end throws formats::Exception with the owner's name
// (the reader class using it) as location, so a damaged file can never make
// a reader touch memory outside its buffer.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size, std::string owner);
    ByteReader(const std::vector<uint8_t>& data, std::string owner);

    size_t pos() const { return mPos; }
    size_t size() const { return mSize; }
    size_t remaining() const { return mSize - mPos; }
    bool eof() const { return mPos >= mSize; }

    void seek(size_t position);
    void skip(size_t count);

    uint8_t readUint8();
    uint16_t readUint16LE();
    uint16_t readUint16BE();
    uint32_t readUint32LE();
    uint32_t readUint32BE();
    int16_t readSint16LE() { return static_cast<int16_t>(readUint16LE()); }

    // Reads `count` bytes into `out` (which must hold them).
    void readBytes(uint8_t* out, size_t count);
    std::vector<uint8_t> readBytes(size_t count);
    // Bytes up to (not including) the next NUL; the NUL is consumed. Throws
    // when the buffer ends before a NUL.
    std::string readCString();

    // Reads at an absolute offset without moving the position.
    uint8_t peekUint8(size_t offset) const;
    uint16_t peekUint16LE(size_t offset) const;
    uint32_t peekUint32LE(size_t offset) const;

    // A view on [offset, offset + count) of the same buffer, checked.
    ByteReader sub(size_t offset, size_t count) const;
    const uint8_t* data() const { return mData; }

    // True when [offset, offset + count) lies inside the buffer (overflow-safe).
    bool contains(size_t offset, size_t count) const;

private:
    void require(size_t offset, size_t count) const;

    const uint8_t* mData;
    size_t mSize;
    size_t mPos = 0;
    std::string mOwner;
};

} // namespace formats
