/*
 * Tests formats::ByteReader, whose reads advance a position through a byte vector in either byte
 * order. Every read or move past the end throws a formats::Exception whose location is the name
 * given to the reader.
 */
#include "formats/ByteReader.h"
#include "formats/Exception.h"

#include <gtest/gtest.h>

using formats::ByteReader;

TEST(ByteReader, ReadsBothByteOrdersAndAdvances) {
    const std::vector<uint8_t> bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D};
    ByteReader r(bytes, "Test");
    EXPECT_EQ(r.readUint8(), 0x01);
    // Little-endian: bytes 0x02, 0x03 give 0x0302, and the big-endian read after it gives 0x0405.
    EXPECT_EQ(r.readUint16LE(), 0x0302);
    EXPECT_EQ(r.readUint16BE(), 0x0405);
    EXPECT_EQ(r.readUint32LE(), 0x09080706u);
    EXPECT_EQ(r.readUint32BE(), 0x0A0B0C0Du);
    EXPECT_TRUE(r.eof());
}

TEST(ByteReader, RefusesEveryReadPastTheEndWithItsOwnerAsLocation) {
    const std::vector<uint8_t> bytes{1, 2, 3};
    ByteReader r(bytes, "PakFile");
    r.skip(2);
    try {
        r.readUint16LE();
        FAIL() << "read past the end";
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.location, "PakFile");
        EXPECT_NE(e.message.find("past the end"), std::string::npos);
    }
    // The failed read must leave the position at 2.
    EXPECT_EQ(r.pos(), 2u);
    // An offset near SIZE_MAX must be refused rather than wrapping round to a valid index.
    EXPECT_THROW(r.peekUint32LE(SIZE_MAX - 1), formats::Exception);
    EXPECT_THROW(r.sub(2, 2), formats::Exception);
    EXPECT_THROW(r.seek(4), formats::Exception);
}

TEST(ByteReader, CStringNeedsItsTerminator) {
    const std::vector<uint8_t> bytes{'a', 'b', 0, 'c'};
    ByteReader r(bytes, "Test");
    EXPECT_EQ(r.readCString(), "ab");
    // No terminator follows 'c', so the second read fails.
    EXPECT_THROW(r.readCString(), formats::Exception);
}
