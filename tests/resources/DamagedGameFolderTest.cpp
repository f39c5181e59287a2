/*
 * Builds synthetic game folders and spoils one thing in each: an executable table entry, a
 * graphics member, an archive on disk, or a game file replaced by a folder. Loading must then
 * report a cStartupFailure with the expected kind, file and detail, neither succeeding nor calling
 * the data missing. Expected offsets are built from the table bases of one known executable
 * version and each record's size. expectRefused runs the common path of build, optional change on
 * disk, load and compare. zeroInArchive damages bytes the builder cannot express. A scenario
 * member cut short is checked through cGameData's loader, which throws instead.
 */
#include "fixtures/GameFolderBuilder.h"
#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "io/cScenarioLoader.h"
#include "model/cScenario.h"
#include "resources/cResources.h"
#include "session/cGameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace {

using Kind = cStartupFailure::Kind;

struct DamageCase {
    const char* what;
    std::function<void(ExeImageBuilder&)> damage;
    std::string expected;  // a part of the failure's detail
};

// Formats an offset as failure details quote it, in upper-case hex: at(0x1A) gives "at offset
// 0x1A".
std::string at(uint32_t offset) { return formats::formatMessage("at offset 0x%X", offset); }

// A folder whose graphics or drawing tables `damage` spoils, with the failure
// expected: its kind, the file it names and a part of its detail.
struct GraphicsCase {
    const char* what;
    std::function<void(GameFolderBuilder&)> damage;
    Kind kind;
    std::string file;
    std::string expected;
};

// afterWrite, when given, runs on the written data folder before loading, so a test can alter
// files past what the builder writes.
void expectRefused(const GraphicsCase& c, const std::function<void(const std::string&)>& afterWrite = {}) {
    GameFolderBuilder builder;
    c.damage(builder);
    TempDir dir;
    const std::string data = builder.write(dir);
    if (afterWrite) afterWrite(data);
    // load gives an empty optional on success and a failure value otherwise.
    const std::optional<cStartupFailure> failure = cResources(data).load();
    ASSERT_TRUE(failure) << c.what;
    // On a wrong kind the whole failure line is printed to show what was reported instead.
    EXPECT_EQ(failure->kind, c.kind) << c.what << ": " << failure->line();
    EXPECT_EQ(failure->file, c.file) << c.what;
    EXPECT_NE(failure->detail.find(c.expected), std::string::npos) << c.what << ": " << failure->detail;
    EXPECT_EQ(failure->title(), "Game data cannot be used") << c.what;
}

// Overwrites the first copy of `member` in the archive from byte `from` of
// it on with zeros, as a damaged disk would.
void zeroInArchive(const std::string& archive, const GameFileBuilder::Bytes& member, size_t from) {
    std::ifstream in(archive, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The member's bytes must appear verbatim in the archive, and if they are not found the
    // assertion ends the helper.
    auto found = std::search(bytes.begin(), bytes.end(), member.begin(), member.end());
    ASSERT_NE(found, bytes.end());
    // Zeroes from byte `from` to the member's end; from = 0 clears all of it, and `from` must not
    // exceed the member's size.
    std::fill(found + from, found + member.size(), 0);
    // The archive is written back whole at its original size, so only the member's contents
    // change.
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

// Each index a table holds is checked at start-up, so a damaged byte is
// named there instead of breaking a drawing or a scenario load later.
TEST(DamagedGameFolder, ExecutableWhoseTableHoldsAnIndexOutsideItsTableIsNamed) {
    // The expected offsets below are built on this version's table bases.
    const cExeVersion& us = cExeVersion::all()[3];
    // Structure records are 96 bytes and unit records 90, with fields at fixed offsets such as
    // 0x3A and 0x3C. Map scale entries are 8 bytes apart, so scale 2 starts 16 bytes in. Its area
    // from row 40 with height 30 reaches row 70, past the 64 rows.
    const DamageCase cases[] = {
        {"structure layout", [](ExeImageBuilder& b) { b.structure(4, {"Wall", "", 0, 7, 0xFFFF}); },
         "A structure's layout " + at(us.structureTable + 96 * 4 + 0x3A) + " is 7"},
        {"unit movement type", [](ExeImageBuilder& b) { b.unit(2, {"Tank", "", 0, 0, 6}); },
         "A unit's movement type " + at(us.unitTable + 90 * 2 + 0x3C) + " is 6"},
        {"layout cell count", [](ExeImageBuilder& b) { b.layout(3, std::vector<uint16_t>(10, 0)); },
         "A layout's cell count " + at(us.layoutTileCounts + 2 * 3) + " is 10"},
        {"tile landscape type", [](ExeImageBuilder& b) { b.tileLandscape(40, 128); },
         "A tile's landscape type " + at(us.tileLandscapeTable + 2 * 40) + " is 128"},
        {"interpolation pair", [](ExeImageBuilder& b) { b.generatorPair(30, 0, 0, 0, 200); },
         "An interpolation pair's cell " + at(us.generatorTables + 21 + 8 * 30 + 6) + " is 200"},
        {"map scale of no cells", [](ExeImageBuilder& b) { b.mapScale(1, 16, 16, 0, 32); },
         "Map scale 1 " + at(us.mapScaleTable + 8) + " is the area x=16 y=16 width=0 height=32"},
        {"map scale past the map", [](ExeImageBuilder& b) { b.mapScale(2, 21, 40, 21, 30); },
         "Map scale 2 " + at(us.mapScaleTable + 16) + " is the area x=21 y=40 width=21 height=30"},
    };
    for (const DamageCase& c : cases) {
        GameFolderBuilder builder;
        // Only the executable is damaged, in an otherwise intact folder, so the failure must be of
        // kind ExecutableDamaged.
        c.damage(builder.exe);
        TempDir dir;
        cResources resources(builder.write(dir));
        const std::optional<cStartupFailure> failure = resources.load();
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->kind, Kind::ExecutableDamaged) << c.what;
        EXPECT_NE(failure->detail.find(c.expected), std::string::npos) << c.what << ": " << failure->detail;
    }
}

// The synthetic folder holds 12 shapes (MOUSE.SHP 0-1, BTTN.ENG 2, SHAPES.SHP
// 3-5, UNITS2.SHP 6-7, UNITS1.SHP 8, UNITS.SHP 9-10, CHOAM.ENG 11) and 27 tile
// groups of 3 tiles. A shape or group index that leads past them used to draw
// nothing, a stray shape or the wrong tiles with no word at all.
TEST(DamagedGameFolder, DrawingIndexOutsideTheLoadedGraphicsIsNamed) {
    const cExeVersion& us = cExeVersion::all()[3];
    // Start offsets of the unit 4, unit 3 and structure 8 records, to which each case adds its
    // field offset.
    const uint32_t unit4 = us.unitTable + 90 * 4, unit3 = us.unitTable + 90 * 3;
    const uint32_t structure8 = us.structureTable + 96 * 8;
    using Unit = ExeImageBuilder::Unit;
    using Structure = ExeImageBuilder::Structure;
    const GraphicsCase cases[] = {
        {"body shape 0x7FFF", [](GameFolderBuilder& b) { b.exe.unit(4, Unit{"Trike", "", 0, 0, 0, 0x7FFF}); },
         Kind::ExecutableDamaged, "Dune2.EXE",
         "Unit 4 (Trike), its field " + at(unit4 + 0x44) + ", names body shape 32767; the shape files hold 12 shapes."},
        {"turret shape 0xFFFE wraps to shape 0 in 16 bits",
         [](GameFolderBuilder& b) { b.exe.unit(4, Unit{"Trike", "", 0, 0, 0, 9, 0xFFFE}); }, Kind::ExecutableDamaged,
         "Dune2.EXE", "its field " + at(unit4 + 0x46) + ", names turret shape 65534"},
        {"frame mode multiplying the turn frames",
         [](GameFolderBuilder& b) { b.exe.unit(4, Unit{"Trike", "", 0, 0, 0, 9, 0xFFFF, 4}).orientationFrame(1, 2, 1, 0); },
         Kind::ExecutableDamaged, "Dune2.EXE",
         "orientation frames set 1 direction 2 " + at(us.orientationFrames + 32 + 8) + " and animation frame 0 " +
             at(us.animationFrames) + ": frame 4 of the body of Unit 4 (Trike, first shape 9, frame mode 4) is shape 13"},
        {"orientation frame",
         [](GameFolderBuilder& b) {
             // In these cases the body frame is the orientation frame times the frame mode plus
             // the animation frame. With frame mode 1, frame 40 gives first shape 9 + 40 = 49.
             // With mode 4, 1 × 4 + 0 = 4 gives shape 13, also past the 12 shapes.
             b.exe.unit(3, Unit{"Quad", "", 0, 0, 0, 9, 0xFFFF, 1}).orientationFrame(0, 5, 40, 0);
         },
         Kind::ExecutableDamaged, "Dune2.EXE",
         "orientation frames set 0 direction 5 " + at(us.orientationFrames + 20) +
             ": frame 40 of the body of Unit 3 (Quad, first shape 9, frame mode 1) is shape 49; the shape files hold 12 shapes."},
        {"animation frame",
         [](GameFolderBuilder& b) { b.exe.unit(3, Unit{"Quad", "", 0, 0, 0, 9, 0xFFFF, 3}).animationFrame(0, 200); },
         Kind::ExecutableDamaged, "Dune2.EXE",
         "and animation frame 0 " + at(us.animationFrames) + ": frame 200 of the body of Unit 3"},
        {"turret frame",
         [](GameFolderBuilder& b) { b.exe.unit(3, Unit{"Quad", "", 0, 0, 0, 0xFFFF, 6}).orientationFrame(0, 0, 9, 0); },
         Kind::ExecutableDamaged, "Dune2.EXE", "frame 9 of the turret of Unit 3 (Quad, first shape 6, frame mode 0) is shape 15"},
        {"unit icon", [](GameFolderBuilder& b) { b.exe.unit(3, Unit{"Quad", "", 0, 12}); }, Kind::ExecutableDamaged,
         "Dune2.EXE", "Unit 3 (Quad), its field " + at(unit3 + 0x14) + ", names icon shape 12"},
        {"structure tile group",
         [](GameFolderBuilder& b) { b.exe.structure(8, Structure{"Windtrap", "", 0, 0, 300}); },
         Kind::ExecutableDamaged, "Dune2.EXE",
         "Structure 8 (Windtrap), its field " + at(structure8 + 0x3C) + ", names tile group 300; ICON.MAP holds 27 groups."},
        {"empty tile group",
         [](GameFolderBuilder& b) {
             // Group 4 stays a valid index but is emptied, so the structure names a group with
             // nothing to draw.
             b.mapGroups[4].clear();
             b.exe.structure(8, Structure{"Windtrap", "", 0, 0, 4});
         },
         Kind::ExecutableDamaged, "Dune2.EXE", "names tile group 4, which holds no tiles."},
    };
    // Each case builds its own folder, so no damage carries over to the next.
    for (const GraphicsCase& c : cases) expectRefused(c);
}

// Damaged members that used to load as success and draw garbage.
TEST(DamagedGameFolder, DamagedGraphicsMembersAreNamed) {
    // A full palette is 256 colours of 3 bytes, 768 in all, so 700 bytes is short.
    const GraphicsCase cases[] = {
        {"truncated palette", [](GameFolderBuilder& b) { b.palette.resize(700); }, Kind::GraphicsDamaged, "IBM.PAL",
         "The palette holds 700 bytes; 256 colours need 768."},
        {"index naming a tile past the set", [](GameFolderBuilder& b) { b.mapGroups[5] = {5, 40, 7}; },
         Kind::GraphicsDamaged, "ICON.MAP", "Group 5 names tile 40 at byte 86, but the ICN-File holds 32 tiles."},
        {"slab group too short", [](GameFolderBuilder& b) { b.mapGroups[8] = {8, 9}; }, Kind::GraphicsDamaged,
         "ICON.MAP", "group 8 holds 2 tiles; the editor draws with its tile 3."},
    };
    for (const GraphicsCase& c : cases) expectRefused(c);

    // Zeroed on disk, past what the builder can express.
    GameFolderBuilder intact;
    // The builder's ICON.MAP bytes are rebuilt here so they can be found inside DUNE.PAK and
    // zeroed there.
    const GameFileBuilder::Bytes map = GameFileBuilder::map(intact.mapGroups);
    expectRefused({"zeroed ICON.MAP", [](GameFolderBuilder&) {}, Kind::GraphicsDamaged, "ICON.MAP",
                   "holds no groups"},
                  [&](const std::string& data) { zeroInArchive(data + "/DUNE.PAK", map, 0); });
    // Checking the name makes sure the bytes searched for belong to UNITS.SHP.
    const GameFolderBuilder::ShapeFile& units = intact.shapeFiles[5];
    ASSERT_EQ(units.name, "UNITS.SHP");
    const GameFileBuilder::Bytes shp = GameFileBuilder::shp(units.frames, units.table);
    // Two frames: a 14-byte table, then frame 0's 10-byte header and its data.
    expectRefused({"UNITS.SHP frame data destroyed", [](GameFolderBuilder&) {}, Kind::GraphicsDamaged, "UNITS.SHP",
                   "The File with Index 0 at byte 14 holds 0 of its 8 x 8 pixels."},
                  [&](const std::string& data) { zeroInArchive(data + "/DUNE.PAK", shp, 24); });
}

// An archive that is there but cannot be used is not "missing": the line
// says what is wrong and the start-up box is not titled "Data not found".
TEST(DamagedGameFolder, ArchiveThatIsThereButUnusableSaysWhatIsWrong) {
    struct Case {
        const char* archive;
        std::function<void(const std::filesystem::path&)> spoil;
        std::string reason;
    };
    const Case cases[] = {
        {"SCENARIO.PAK", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"DUNE.PAK", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "is a folder"},
    };
    for (const Case& c : cases) {
        GameFolderBuilder builder;
        TempDir dir;
        const std::filesystem::path archive = std::filesystem::path(builder.write(dir)) / c.archive;
        // The written archive is removed first so spoil can put something else at its path.
        std::filesystem::remove(archive);
        c.spoil(archive);
        const std::optional<cStartupFailure> failure = cResources(archive.parent_path().string()).load();
        ASSERT_TRUE(failure) << c.archive;
        // The line is the archive name, a fixed phrase and the detail, and nothing else.
        EXPECT_EQ(failure->line(), std::string(c.archive) + " in the data directory cannot be read: " + failure->detail);
        EXPECT_NE(failure->detail.find(c.reason), std::string::npos) << failure->detail;
        EXPECT_EQ(failure->title(), "Game data cannot be used");
    }
}

// A scenario cut off by a truncated SCENARIO.PAK is damaged, not absent.
TEST(DamagedGameFolder, TruncatedScenarioMemberIsNotCalledAbsent) {
    GameFolderBuilder builder;
    // Cutting SCENARIO.PAK to 200 bytes leaves too few bytes for the 400-byte SCENA001.INI, yet
    // the archive still lists it.
    builder.scenarioMembers = {{"SCENA001.INI", GameFileBuilder::Bytes(400, 'x')}, {"SCENA002.INI", {'y'}}};
    TempDir dir;
    const std::string data = builder.write(dir);
    std::filesystem::resize_file(std::filesystem::path(data) / "SCENARIO.PAK", 200);
    cGameData game(data);
    // The game data itself still loads, and the damage shows only when the scenario is read.
    ASSERT_FALSE(game.load());
    try {
        // A failed load throws formats::Exception, whose message must name the archive as holding
        // the member damaged.
        game.loader().load({cScenarioSource::Kind::GameArchive, "SCENA001.INI"});
        FAIL() << "loaded";
    } catch (const formats::Exception& e) {
        EXPECT_NE(e.message.find("the game archive that lists \"SCENA001.INI\" holds it damaged: "), std::string::npos)
            << e.message;
    }
}

TEST(DamagedGameFolder, GameFileThatIsAFolderIsNotCalledMissing) {
    GameFolderBuilder builder;
    TempDir dir;
    const std::string data = builder.write(dir);
    std::filesystem::remove(std::filesystem::path(data) / "DUNE2.EXE");
    // DUNE2.EXE is swapped for a folder of the same name.
    std::filesystem::create_directory(std::filesystem::path(data) / "DUNE2.EXE");
    const std::optional<cStartupFailure> failure = cResources(data).load();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->line().find("is a folder"), std::string::npos) << failure->line();
    // The line must not call the file "not found".
    EXPECT_EQ(failure->line().find("not found"), std::string::npos) << failure->line();
}

// Only the two shape files the US 1.0 release lacks may be absent; a member
// cut off by a truncated archive is damaged, not absent.
TEST(DamagedGameFolder, MissingOrTruncatedShapeFilesAreNamed) {
    GameFolderBuilder without;
    // UNITS.SHP is not one of the two files allowed to be absent, so leaving it out is
    // GraphicsMissing naming that file.
    without.withoutShapeFile("UNITS.SHP");
    TempDir first;
    std::optional<cStartupFailure> failure = cResources(without.write(first)).load();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, Kind::GraphicsMissing);
    EXPECT_EQ(failure->file, "UNITS.SHP");

    GameFolderBuilder whole;
    TempDir second;
    const std::string data = whole.write(second);
    const std::filesystem::path dune = std::filesystem::path(data) / "DUNE.PAK";
    // Halving DUNE.PAK cuts off members, and which file gets named is not fixed here, only that
    // one is.
    std::filesystem::resize_file(dune, std::filesystem::file_size(dune) / 2);
    failure = cResources(data).load();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, Kind::GraphicsDamaged) << failure->line();
    EXPECT_FALSE(failure->file.empty());
}
