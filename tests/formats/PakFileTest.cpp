/*
 * Checks PakFile, which reads an archive from bytes. The directory holds a little-endian 32-bit
 * offset followed by a NUL-terminated name for each member and ends at a zero offset. A member
 * runs from its offset up to the next member's offset, or to the archive's end for the last one.
 * Tests cover lowercased names and ranges in entries(), lookup in any case through readFile and
 * openFile, and the exact messages for damaged directories and out-of-range members.
 */
#include "fixtures/GameFileBuilder.h"
#include "formats/Exception.h"
#include "formats/PakFile.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {
using Bytes = GameFileBuilder::Bytes;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string readAll(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The archive holds one name twice in different cases, plus an empty member, for the lookup-order
// and zero-size tests.
PakFile sample() {
    return PakFile(GameFileBuilder::pak({{"ICON.ICN", bytesOf("tiles")},
                                         {"Empty.Bin", {}},
                                         {"icon.icn", bytesOf("later")},
                                         {"LAST.INI", bytesOf("[BASIC]")}}));
}

// Returns the construction error's message, checking that it comes from PakFile, or '(accepted)'
// when the bytes parse.
std::string messageOf(const Bytes& archive) {
    try {
        PakFile pak(archive);
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.location, "PakFile");
        return e.message;
    }
    return "(accepted)";
}
} // namespace

TEST(PakFile, ListsLowercasedEntriesInDirectoryOrderWithTheirRanges) {
    PakFile pak = sample();
    ASSERT_EQ(pak.entries().size(), 4u);
    EXPECT_EQ(pak.entries()[0].name, "icon.icn");
    EXPECT_EQ(pak.entries()[1].name, "empty.bin");
    EXPECT_EQ(pak.entries()[1].storedName, "Empty.Bin");
    // end is the next offset minus one, so for an empty member, whose offset equals the next one,
    // end lies one byte before start.
    EXPECT_EQ(pak.entries()[1].end + 1, pak.entries()[1].start);
    EXPECT_EQ(pak.memberSize(pak.entries()[1]), 0u);
    // '[BASIC]' is 7 bytes; the last member has no next offset and runs to the archive's end.
    EXPECT_EQ(pak.memberSize(pak.entries()[3]), 7u) << "the last member runs to the end of the archive";
}

TEST(PakFile, FindsMembersWhateverTheirCaseAndTakesTheEarlierOfTwo) {
    PakFile pak = sample();
    // Every spelling finds the first 'icon.icn', holding 'tiles', never the later duplicate.
    for (const char* name : {"ICON.ICN", "icon.icn", "Icon.Icn"}) {
        EXPECT_EQ(pak.readFile(name), "tiles");
        EXPECT_EQ(readAll(*pak.openFile(name)), "tiles");
    }
    EXPECT_EQ(pak.readFile("last.ini"), "[BASIC]");
}

TEST(PakFile, MissingAndEmptyMembers) {
    PakFile pak = sample();
    try {
        pak.openFile("NONE.SHP");
        FAIL();
    } catch (const formats::FileNotFoundException& e) {
        EXPECT_EQ(e.location, "PakFile");
        EXPECT_EQ(e.fileName, "none.shp");
        EXPECT_EQ(e.message, "File not found!");
    }
    EXPECT_THROW(pak.readFile("none.shp"), formats::FileNotFoundException);
    // openFile refuses an empty member with NullSizeException carrying its lowercased name, while
    // readFile returns an empty string.
    try {
        pak.openFile("EMPTY.BIN");
        FAIL();
    } catch (const formats::NullSizeException& e) {
        EXPECT_EQ(e.location, "PakFile");
        EXPECT_EQ(e.message, "empty.bin");
    }
    EXPECT_EQ(pak.readFile("EMPTY.BIN"), "");
}

TEST(PakFile, ZeroFirstOffsetMeansNoMembers) {
    // The first offset is 0, so the directory is empty and the trailing 'x' belongs to no member.
    PakFile pak(Bytes{0, 0, 0, 0, 'x'});
    EXPECT_TRUE(pak.entries().empty());
    EXPECT_THROW(pak.readFile("x"), formats::FileNotFoundException);
}

TEST(PakFile, RefusesADamagedDirectory) {
    Bytes good = GameFileBuilder::pak({{"A", bytesOf("abc")}});
    Bytes truncated(good.begin(), good.begin() + 7); // offset, "A", NUL, half the end marker
    Bytes cutName(good.begin(), good.begin() + 5);   // offset, "A" and nothing more
    Bytes longName{20, 0, 0, 0};
    longName.insert(longName.end(), 256, 'n');
    longName.insert(longName.end(), {0, 0, 0, 0, 0});
    // maxName carries the longest accepted name, 255 bytes. Its first offset is the directory's
    // own size, 4 + 255 + 1 + 4 = 264, written low byte first, so the member starts right after
    // the directory.
    Bytes maxName{0, 0, 0, 0};
    maxName.insert(maxName.end(), 255, 'n');
    maxName.insert(maxName.end(), {0, 0, 0, 0, 0});
    maxName[0] = static_cast<uint8_t>(maxName.size());
    maxName[1] = static_cast<uint8_t>(maxName.size() >> 8);

    EXPECT_EQ(messageOf({}), "The directory is truncated: it ends at byte 0 without its terminating zero offset.");
    EXPECT_EQ(messageOf(truncated), "The directory is truncated: it ends at byte 7 without its terminating zero offset.");
    EXPECT_EQ(messageOf(cutName), "The directory is truncated: the name at byte 4 has no terminating NUL.");
    EXPECT_EQ(messageOf(longName), "The name at byte 4 has no terminating NUL within 255 bytes.");
    EXPECT_EQ(messageOf(maxName), "(accepted)");
}

TEST(PakFile, MembersOutsideTheArchiveAreRefusedWhenRead) {
    // Offsets past the end, and out of order: the directory reads, the members do not.
    Bytes archive{200, 0, 0, 0, 'a', 0, 20, 0, 0, 0, 'b', 0, 0, 0, 0, 0, 'x', 'y', 'z', 'w', 'v', 'u'};
    PakFile pak(archive);
    ASSERT_EQ(pak.entries().size(), 2u);
    EXPECT_EQ(pak.readFile("b"), "vu");
    for (const char* name : {"a"}) {
        try {
            pak.readFile(name);
            FAIL();
        } catch (const formats::Exception& e) {
            EXPECT_EQ(e.location, "PakFile");
            EXPECT_EQ(e.message, "Member a claims bytes 200 to 19, which do not lie inside the archive (22 bytes).");
        }
        EXPECT_THROW(pak.openFile(name), formats::Exception);
    }
    EXPECT_THROW(pak.members(), formats::Exception) << "a rewrite would lose member a";
    archive[0] = 10;
    archive[6] = 30; // member a then runs from 10 to 29, past the end
    EXPECT_THROW(PakFile(archive).readFile("a"), formats::Exception);
}
