/*
 * Every access first calls require, which checks the range through the overflow-safe contains and
 * throws with the owner's name. The little-endian reads take their value from the peek methods at
 * the position and then advance it. sub hands out a reader over a checked slice under the same
 * owner.
 */
#include "formats/ByteReader.h"

#include "formats/Exception.h"

#include <cstring>

namespace formats {

ByteReader::ByteReader(const uint8_t* data, size_t size, std::string owner)
    : mData(data), mSize(data ? size : 0), mOwner(std::move(owner)) {}

ByteReader::ByteReader(const std::vector<uint8_t>& data, std::string owner)
    : ByteReader(data.data(), data.size(), std::move(owner)) {}

bool ByteReader::contains(size_t offset, size_t count) const {
    // Checking offset first and then subtracting avoids wrap-around: offset 10 with count SIZE_MAX
    // on 16 bytes gives false, not a wrapped sum.
    return offset <= mSize && count <= mSize - offset;
}

void ByteReader::require(size_t offset, size_t count) const {
    if (!contains(offset, count))
        throw Exception(mOwner, formatMessage("Read of %zu bytes at offset %zu is past the end of the data (%zu bytes).",
                                              count, offset, mSize));
}

void ByteReader::seek(size_t position) {
    // A count of 0 lets the position reach the size, one past the last byte, but not beyond.
    require(position, 0);
    mPos = position;
}

void ByteReader::skip(size_t count) {
    require(mPos, count);
    mPos += count;
}

uint8_t ByteReader::readUint8() {
    uint8_t v = peekUint8(mPos);
    mPos += 1;
    return v;
}

uint16_t ByteReader::readUint16LE() {
    uint16_t v = peekUint16LE(mPos);
    mPos += 2;
    return v;
}

uint16_t ByteReader::readUint16BE() {
    require(mPos, 2);
    uint16_t v = static_cast<uint16_t>((mData[mPos] << 8) | mData[mPos + 1]);
    mPos += 2;
    return v;
}

uint32_t ByteReader::readUint32LE() {
    uint32_t v = peekUint32LE(mPos);
    mPos += 4;
    return v;
}

uint32_t ByteReader::readUint32BE() {
    require(mPos, 4);
    uint32_t v = (uint32_t(mData[mPos]) << 24) | (uint32_t(mData[mPos + 1]) << 16) |
                 (uint32_t(mData[mPos + 2]) << 8) | uint32_t(mData[mPos + 3]);
    mPos += 4;
    return v;
}

void ByteReader::readBytes(uint8_t* out, size_t count) {
    require(mPos, count);
    if (count) std::memcpy(out, mData + mPos, count);
    mPos += count;
}

std::vector<uint8_t> ByteReader::readBytes(size_t count) {
    require(mPos, count);
    std::vector<uint8_t> out(mData + mPos, mData + mPos + count);
    mPos += count;
    return out;
}

std::string ByteReader::readCString() {
    // At or past the end the search is skipped, so a missing NUL throws instead of calling memchr
    // on nothing.
    const void* nul = mPos < mSize ? std::memchr(mData + mPos, 0, mSize - mPos) : nullptr;
    if (!nul)
        throw Exception(mOwner, formatMessage("Text at offset %zu has no terminating NUL before the end of the data.", mPos));
    size_t length = static_cast<const uint8_t*>(nul) - (mData + mPos);
    std::string s(reinterpret_cast<const char*>(mData + mPos), length);
    // For bytes 'a', 'b', 0 at position 0 the length is 2, and the position moves to 3, past the
    // NUL.
    mPos += length + 1;
    return s;
}

uint8_t ByteReader::peekUint8(size_t offset) const {
    require(offset, 1);
    return mData[offset];
}

uint16_t ByteReader::peekUint16LE(size_t offset) const {
    require(offset, 2);
    return static_cast<uint16_t>(mData[offset] | (mData[offset + 1] << 8));
}

uint32_t ByteReader::peekUint32LE(size_t offset) const {
    require(offset, 4);
    return uint32_t(mData[offset]) | (uint32_t(mData[offset + 1]) << 8) | (uint32_t(mData[offset + 2]) << 16) |
           (uint32_t(mData[offset + 3]) << 24);
}

ByteReader ByteReader::sub(size_t offset, size_t count) const {
    require(offset, count);
    return ByteReader(mData + offset, count, mOwner);
}

} // namespace formats
