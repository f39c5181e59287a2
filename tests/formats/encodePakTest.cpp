/*
 * Tests encodePak, the PAK archive writer, against two references. The writer's bytes must equal
 * the archive that GameFileBuilder::pak lays out for the same members, and PakFile must read back
 * every name, with its case, and every content. Further tests check that names a reader could not
 * take back are refused from "PakWriter", that archives over formats::archiveSizeLimit are
 * refused, and, when game data is available, that a shipped scenario archive repacks unchanged.
 */
#include "fixtures/GameFileBuilder.h"
#include "formats/Exception.h"
#include "formats/PakFile.h"
#include "formats/encodePak.h"
#include "formats/readFileBounded.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
using Bytes = GameFileBuilder::Bytes;

// Builds three region files plus 22 scenarios for each of three houses, 69 members in all. Each
// scenario ends in as many NUL bytes as its number, so sizes differ and contents hold zero bytes.
std::vector<PakMember> sixtyNineScenarios() {
    std::vector<PakMember> members;
    for (const char* region : {"REGIONA.INI", "REGIONH.INI", "REGIONO.INI"})
        members.push_back({region, std::string("[GROUP1]\n") + region});
    for (char house : std::string("AHO"))
        for (int number = 1; number <= 22; ++number) {
            char name[16];
            std::snprintf(name, sizeof name, "SCEN%c%03d.INI", house, number);
            members.push_back({name, "[BASIC]\nSeed=" + std::to_string(number * 977) + std::string(number, '\0')});
        }
    return members;
}

std::vector<PakMember> resized(std::vector<PakMember> members, size_t index, size_t size) {
    // Growing a member pads it with '#', and a size of 0 empties it.
    members[index].bytes.resize(size, '#');
    return members;
}

// The mixed-case "Middle.Bin" lets the read-back check that case is kept.
const std::vector<PakMember> kThree = {{"FIRST.INI", "abc"}, {"Middle.Bin", "0123456789"}, {"LAST", "z"}};

// Converts members to the builder's form, so the fixture's independently built archive serves as
// the expected bytes.
Bytes asBuilt(const std::vector<PakMember>& members) {
    std::vector<GameFileBuilder::Member> built;
    for (const PakMember& member : members)
        built.push_back({member.name, Bytes(member.bytes.begin(), member.bytes.end())});
    return GameFileBuilder::pak(built);
}
} // namespace

TEST(encodePak, ArchivesReadBackAsWritten) {
    const struct {
        const char* what;
        std::vector<PakMember> members;
    } cases[] = {
        {"empty", {}},
        {"one member", {{"SCENA001.INI", "[BASIC]\r\nLosePicture=LOSTBILD.WSA\r\n"}}},
        {"an empty member first and last", {{"A", ""}, {"B", "x"}, {"C", ""}}},
        {"69 members", sixtyNineScenarios()},
        {"a member grown", resized(kThree, 1, 4000)},
        {"a member shrunk to nothing", resized(kThree, 1, 0)},
        {"the last member grown", resized(kThree, 2, 70000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes archive = encodePak(c.members);
        EXPECT_EQ(archive, asBuilt(c.members)) << "the directory's offsets and the members back to back";
        PakFile read(archive);
        EXPECT_EQ(read.members().size(), c.members.size());
        // The loop stops at the shorter list, so a count mismatch reported above cannot lead to
        // indexing past the end.
        for (size_t i = 0; i < c.members.size() && i < read.members().size(); ++i) {
            EXPECT_EQ(read.members()[i].name, c.members[i].name) << "case kept";
            EXPECT_EQ(read.members()[i].bytes, c.members[i].bytes) << c.members[i].name;
        }
    }
}

TEST(encodePak, RefusesNamesNoReaderCouldTakeBack) {
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"", "The member name \"\" is empty."},
        {std::string(256, 'N'), "The member name \"" + std::string(256, 'N') + "\" is longer than 255 bytes."},
        {std::string("A\0B", 3), "The member name \"A\\x00B\" holds a control byte."},
        {"LINE\n", "The member name \"LINE\\x0a\" holds a control byte."},
        {"../SCENA001.INI", "The member name \"../SCENA001.INI\" holds a path separator; a member is named by its file name alone."},
        {"C:SCENA001.INI", "The member name \"C:SCENA001.INI\" holds a path separator; a member is named by its file name alone."},
        {"dir\\x", "The member name \"dir\\\\x\" holds a path separator; a member is named by its file name alone."},
        {"scena001.ini", "Two members are named scena001.ini: a reader would find only the first."},
    };
    for (const auto& c : cases) {
        try {
            // Each name is paired with "SCENA001.INI". This makes "scena001.ini" a duplicate under
            // a case-insensitive comparison, while the other names fail on their own.
            encodePak({{"SCENA001.INI", "x"}, {c.name, "y"}});
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const formats::Exception& e) {
            EXPECT_EQ(e.location, "PakWriter");
            EXPECT_EQ(e.message, c.message);
        }
    }
    // A 255-byte name is the longest one accepted.
    EXPECT_NO_THROW(encodePak({{std::string(255, 'N'), ""}}));
}

TEST(encodePak, RefusesAnArchiveNoReaderTakesIn) {
    // Each of the two members is half the limit. With the directory added, the archive exceeds
    // what a reader accepts.
    std::string half(formats::archiveSizeLimit / 2, 'x');
    EXPECT_THROW(encodePak({{"A", half}, {"B", half}}), formats::Exception);
}

// Runs only when HALVEX_GAME_DATA names a folder with the game's SCENARIO.PAK.
TEST(encodePak, TheShippedScenarioArchiveRepacksByteForByte) {
    const char* dir = std::getenv("HALVEX_GAME_DATA");
    if (!dir)
        GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    // The file is read through the same bounded reader, so an oversized file fails here instead of
    // being loaded.
    Bytes shipped = formats::readFileBounded(std::string(dir) + "/SCENARIO.PAK", formats::archiveSizeLimit);
    std::vector<PakMember> members = PakFile(shipped).members();
    EXPECT_EQ(members.size(), 69u);
    // EXPECT_TRUE over == reports only the outcome instead of printing both whole archives on a
    // mismatch.
    EXPECT_TRUE(encodePak(members) == shipped);
}
