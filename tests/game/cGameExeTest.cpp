/*
 * Tests cGameExe, which identifies an executable by the nine-byte signature at each build's offset
 * in cExeVersion::all() and then reads typed records and tables from it. ExeImageBuilder(row)
 * produces a synthetic image that matches the given row. failureOf runs checkTables and returns
 * its message, after checking that the failure came from "cGameExe", or an empty string. The tests
 * cover signature matching and its order, size and pointer checks, string reads, typed type
 * records, table lookups with their bounds, and an optional check against the real executable.
 */
#include "fixtures/ExeImageBuilder.h"
#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "game/cActionType.h"
#include "game/cGameExe.h"
#include "game/cHouseType.h"
#include "game/cStructureType.h"
#include "game/cUnitType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

std::string failureOf(const cGameExe& exe) {
    try {
        exe.checkTables();
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.location, "cGameExe");
        return e.message;
    }
    return "";
}

void putSignature(std::vector<uint8_t>& image, uint32_t offset, const char* text) {
    // Copies exactly nine bytes, the length of "DUNE2.EXE", with no terminator.
    std::memcpy(image.data() + offset, text, 9);
}

} // namespace

TEST(cGameExe, MatchesEachKnownBuildByItsSignature) {
    for (size_t row = 0; row < cExeVersion::all().size(); ++row) {
        cGameExe exe(ExeImageBuilder(row).build());
        ASSERT_NE(exe.version(), nullptr) << row;
        EXPECT_EQ(exe.version(), &cExeVersion::all()[row]);
        EXPECT_EQ(failureOf(exe), "");
    }
    EXPECT_STREQ(cExeVersion::all()[3].name, "US 1.0");
    EXPECT_EQ(cExeVersion::all()[3].pointerBase, 0x332B8110u);
}

TEST(cGameExe, FirstMatchingRowWinsAndTheSignatureIsCaseSensitive) {
    std::vector<uint8_t> image = ExeImageBuilder(2).build();
    // The row-2 image now also matches row 1 at that row's offset. The earlier row wins, so the
    // name is row 1's "Build 2".
    putSignature(image, cExeVersion::all()[1].signature, "DUNE2.EXE");
    EXPECT_STREQ(cGameExe(image).version()->name, "Build 2");

    // Changing the case breaks both matches, so no row matches and checkTables refuses the image.
    putSignature(image, cExeVersion::all()[1].signature, "Dune2.exe");
    putSignature(image, cExeVersion::all()[2].signature, "dune2.EXE");
    cGameExe noMatch(image);
    EXPECT_EQ(noMatch.version(), nullptr);
    EXPECT_EQ(failureOf(noMatch), "The executable matches no known build.");
}

TEST(cGameExe, FileShorterThanEverySignatureMatchesNothing) {
    // Images shorter than every signature offset, including an empty image, match nothing instead
    // of failing.
    EXPECT_EQ(cGameExe(std::vector<uint8_t>(100, 'D')).version(), nullptr);
    EXPECT_EQ(cGameExe({}).version(), nullptr);
}

TEST(cGameExe, RefusesAFileTooShortForTheMatchedTables) {
    std::vector<uint8_t> image = ExeImageBuilder(3).build();
    const cExeVersion& us = cExeVersion::all()[3];
    // Cuts the image ten bytes into the house table, past the signature and the unit table.
    image.resize(us.houseTable + 10);  // signature and unit table fit, the house table does not
    cGameExe exe(image);
    ASSERT_NE(exe.version(), nullptr);
    std::string failure = failureOf(exe);
    EXPECT_NE(failure.find("too short for the house table of US 1.0"), std::string::npos) << failure;
}

TEST(cGameExe, RefusesTextPointersOutsideTheFile) {
    const cExeVersion& us = cExeVersion::all()[3];
    struct Case {
        const char* what;
        uint32_t offset;
        const char* expected;
    };
    // Entries are 90 bytes for units, 96 for structures, 30 for houses, 12 for actions and 4 in
    // the name table. Each case reaches a text pointer inside one entry.
    const Case cases[] = {
        {"unit name", us.unitTable + 90 * 5 + 0x02, "Unit entry 5: Text pointer"},
        {"structure second text", us.structureTable + 96 * 18 + 0x08, "Structure entry 18: Text pointer"},
        {"house second text", us.houseTable + 30 * 2 + 0x1A, "House entry 2: Text pointer"},
        {"action name", us.actionTable + 12 * 13 + 0x02, "Action entry 13: Text pointer"},
        {"team action name", us.nameTable + 4 * 10, "Name table entry 10: Text pointer"},
    };
    for (const Case& c : cases) {
        ExeImageBuilder builder(3);
        // A text offset is the pointer minus pointerBase, so pointerBase − 1 wraps to 0xFFFFFFFF,
        // far past any image.
        builder.write32(c.offset, us.pointerBase - 1);  // wraps to an offset far outside
        cGameExe exe(builder.build());
        std::string failure = failureOf(exe);
        // An rfind at position 0 that returns 0 means the message starts with the expected entry
        // label.
        EXPECT_EQ(failure.rfind(c.expected, 0), 0u) << c.what << ": " << failure;
    }
}

TEST(cGameExe, GetStringReadsTextsAndRefusesBadPointers) {
    ExeImageBuilder builder(3);
    uint32_t hello = builder.text("Hello");
    std::vector<uint8_t> image = builder.build();
    image.push_back('x');  // a text with no terminator before the end
    cGameExe exe(image);
    // Pointer 0 reads as an empty string rather than being refused.
    EXPECT_EQ(exe.getString(0), "");
    EXPECT_EQ(exe.getString(hello), "Hello");
    // A pointer into the middle of a text reads from there to its terminator.
    EXPECT_EQ(exe.getString(hello + 1), "ello");
    uint32_t base = exe.version()->pointerBase;
    // The last byte is the appended 'x', which has no terminator before the end, so the read is
    // refused. One past the end and one below pointerBase are refused too.
    EXPECT_THROW(exe.getString(base + static_cast<uint32_t>(image.size()) - 1), formats::Exception);
    EXPECT_THROW(exe.getString(base + static_cast<uint32_t>(image.size())), formats::Exception);
    EXPECT_THROW(exe.getString(base - 1), formats::Exception);
}

TEST(cGameExe, TypeRecordsReadEveryNamedFieldAndKeepTheWholeEntry) {
    ExeImageBuilder builder(1);
    builder.unit(9, {"Tank", "", 0x40, 85, 1, 110, 115, 3});
    builder.structure(2, {"Palace", "palace.wsa", 61, 6, 11});
    builder.house(4, {"Sardaukar", 208, 'S', "voice"});
    builder.action(4, "Area Guard");
    const cExeVersion& build2 = cExeVersion::all()[1];
    // Writes a 16-bit value at offset 0x20 of unit 9's 90-byte entry. The record keeps the raw
    // entry, in which the value appears little-endian as EF BE.
    builder.write16(build2.unitTable + 90 * 9 + 0x20, 0xBEEF);  // a value the editor does not name
    cGameExe exe(builder.build());

    cUnitType unit(exe, 9);
    EXPECT_EQ(unit.index, 9);
    EXPECT_EQ(unit.name, "Tank");
    EXPECT_EQ(unit.secondText, "");
    EXPECT_EQ(unit.flags, 0x40);
    EXPECT_EQ(unit.iconShape, 85);
    EXPECT_EQ(unit.movementType, 1);
    EXPECT_EQ(unit.bodyShape, 110);
    EXPECT_EQ(unit.turretShape, 115);
    EXPECT_EQ(unit.frameMode, 3);
    EXPECT_EQ(unit.entry[0x20], 0xEF);
    EXPECT_EQ(unit.entry[0x21], 0xBE);

    cStructureType structure(exe, 2);
    EXPECT_EQ(structure.name, "Palace");
    EXPECT_EQ(structure.secondText, "palace.wsa");
    EXPECT_EQ(structure.iconShape, 61);
    EXPECT_EQ(structure.layout, 6);
    EXPECT_EQ(structure.tileGroup, 11);

    cHouseType house(exe, 4);
    EXPECT_EQ(house.name, "Sardaukar");
    EXPECT_EQ(house.colourBase, 208);
    EXPECT_EQ(house.letter, "S");
    EXPECT_EQ(house.secondText, "voice");

    EXPECT_EQ(cActionType(exe, 4).name, "Area Guard");
    // Indices past the end of a table are refused: unit 27 and house 6 here.
    EXPECT_THROW(cUnitType(exe, 27), formats::Exception);
    EXPECT_THROW(cHouseType(exe, 6), formats::Exception);
}

TEST(cGameExe, TypedTableReads) {
    ExeImageBuilder builder(3);
    builder.mapScale(1, 16, 16, 32, 32)
        .layout(5, {0, 1, 2, 64, 65, 66})
        .orientationFrame(1, 7, 2, 1)
        .animationFrame(2, 7)
        .turretOffset(1, 4, -2, -3)
        .generatorPair(41, 1, 2, 3, 4)
        .landscapeByte(14, 4, 0x99)
        .stepX(255, -7)
        .stepY(0, 8)
        .tileLandscape(82, 0x0105)
        .movementName(5, "Slither")
        .teamActionName(4, "Guard");
    std::array<int8_t, 21> stamps{};
    // Only the last of the 21 stamp offsets is set, to a negative value, to check that the byte is
    // read as signed.
    stamps[20] = -65;
    builder.stampOffsets(stamps);
    cGameExe exe(builder.build());

    cGameExe::MapScale scale = exe.mapScale(1);
    EXPECT_EQ(scale.x, 16);
    EXPECT_EQ(scale.height, 32);
    EXPECT_EQ(exe.layoutTileCount(5), 6);
    EXPECT_EQ(exe.layoutTile(5, 5), 66);
    EXPECT_EQ(exe.orientationFrame(1, 7).frame, 2);
    EXPECT_EQ(exe.orientationFrame(1, 7).flags, 1);
    EXPECT_EQ(exe.animationFrame(6), 7);
    EXPECT_EQ(exe.turretOffset(1, 4).x, -2);
    EXPECT_EQ(exe.turretOffset(1, 4).y, -3);
    EXPECT_EQ(exe.generatorPair(41).by, 4);
    EXPECT_EQ(exe.stampOffset(20), -65);
    EXPECT_EQ(exe.landscapeByte(14, 4), 0x99);
    EXPECT_EQ(exe.stepX(255), -7);
    EXPECT_EQ(exe.stepY(0), 8);
    EXPECT_EQ(exe.tileLandscape(82), 0x0105);
    EXPECT_EQ(exe.movementName(5), "Slither");
    EXPECT_EQ(exe.teamActionName(4), "Guard");
    // A team action with no name written reads as an empty string.
    EXPECT_EQ(exe.teamActionName(5), "");
    // The stepX table always has 256 entries, one for each byte value.
    EXPECT_EQ(exe.stepXTable().size(), 256u);

    // Each of these reads lies just past its table's bounds and throws instead of reading past
    // them.
    EXPECT_THROW(exe.mapScale(3), formats::Exception);
    EXPECT_THROW(exe.layoutTileCount(7), formats::Exception);
    EXPECT_THROW(exe.layoutTile(0, 9), formats::Exception);
    EXPECT_THROW(exe.turretOffset(0, 8), formats::Exception);
    EXPECT_THROW(exe.tileLandscape(83), formats::Exception);
    EXPECT_THROW(exe.landscapeByte(15, 0), formats::Exception);
}

TEST(cGameExe, BuildOneHasNoDrawingOrNameTables) {
    cGameExe exe(ExeImageBuilder(0).build());
    ASSERT_STREQ(exe.version()->name, "Build 1");
    // Build 1 has no drawing or name tables. Reads from those tables return zero or an empty
    // string instead of throwing.
    EXPECT_EQ(exe.orientationFrames().size(), 0u);
    EXPECT_EQ(exe.orientationFrame(0, 3).frame, 0);
    EXPECT_EQ(exe.orientationFrame(0, 3).flags, 0);
    EXPECT_EQ(exe.animationFrame(1), 0);
    EXPECT_EQ(exe.turretOffset(1, 2).x, 0);
    EXPECT_EQ(exe.movementName(1), "");
    EXPECT_EQ(exe.teamActionName(0), "");
}

TEST(cGameExe, RealExecutableIsTheUsRelease) {
    const char* dir = std::getenv("HALVEX_GAME_DATA");
    if (!dir) GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    // Reading the real executable needs the folder named by HALVEX_GAME_DATA, so the test is
    // skipped without it.
    cGameExe exe(readWholeFile(std::string(dir) + "/DUNE2.EXE"));
    ASSERT_NE(exe.version(), nullptr);
    EXPECT_STREQ(exe.version()->name, "US 1.0");
    EXPECT_NO_THROW(exe.checkTables());
    for (uint16_t i = 0; i < cUnitType::count; ++i) {
        cUnitType unit(exe, i);
        EXPECT_FALSE(unit.name.empty()) << i;
        // From unit 19 on, the real table has an empty second text.
        if (i >= 19) {
            EXPECT_EQ(unit.secondText, "") << i;
        }
    }
    EXPECT_EQ(exe.movementName(1), "Tracked");
    EXPECT_EQ(exe.movementName(3), "Wheeled");
    EXPECT_EQ(cActionType(exe, 4).name, "Area Guard");
}
