/*
 * Tests the type lookups of cResources against a synthetic executable image placed straight into
 * gameExe, so no data folder is read. Records are built on demand and cached, indexes outside a
 * table give null or an empty name, and name searches are exact with a fixed fallback per table.
 * Movement searches also accept short spellings. The file further pins sample values of the
 * direction table, and the startup failures of load with their messages.
 */
#include "fixtures/ExeImageBuilder.h"
#include "fixtures/GameFileBuilder.h"
#include "fixtures/TempDir.h"
#include "resources/cResources.h"

#include <gtest/gtest.h>

namespace {

// A resource manager over a synthetic executable only; no files are read.
struct TypeFixture {
    // An empty data directory; the lookups need only gameExe.
    cResources resources{""};

    explicit TypeFixture(ExeImageBuilder builder = ExeImageBuilder()) {
        // Sets the executable directly instead of calling load, so the tables can be probed
        // without files.
        resources.gameExe = std::make_unique<cGameExe>(builder.build());
    }
};

// Puts names at known indexes for the exact-match searches; all other entries keep the builder's
// defaults.
ExeImageBuilder namedBuilder() {
    ExeImageBuilder builder;
    builder.unit(9, {"Tank", ""})
        .structure(18, {"Outpost", ""})
        .house(1, {"Atreides", 160, 'A', ""})
        .action(4, "Area Guard")
        .movementName(1, "Tracked")
        .movementName(3, "Wheeled")
        .teamActionName(3, "Kamikaze");
    return builder;
}

} // namespace

TEST(cResourcesTypes, RecordsAreBuiltOnceAndIndexesOutsideTheTablesGiveNull) {
    TypeFixture f;
    // Index 26 is built on first request with the default name Unit26. Asking again returns the
    // same pointer.
    const cUnitType* unit = f.resources.getUnitType(26);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->name, "Unit26");
    EXPECT_EQ(f.resources.getUnitType(26), unit);
    EXPECT_EQ(f.resources.getStructureType(18), f.resources.getStructureType(18));
    EXPECT_EQ(f.resources.getHouseType(5)->name, "House5");
    EXPECT_EQ(f.resources.getActionType(13)->name, "Action13");

    // The first index past each table gives null: 27 for units, 19 for structures and 6 for
    // houses. Actions are probed with 0xFFFF.
    EXPECT_EQ(f.resources.getUnitType(27), nullptr);
    EXPECT_EQ(f.resources.getStructureType(19), nullptr);
    EXPECT_EQ(f.resources.getHouseType(6), nullptr);
    EXPECT_EQ(f.resources.getActionType(0xFFFF), nullptr);
    EXPECT_EQ(f.resources.getMovementName(6), "");
    EXPECT_EQ(f.resources.getTeamActionName(5), "");
    // Only unit 26 was built, because the out-of-range request created no record.
    EXPECT_EQ(f.resources.unitTypes.size(), 1u);

    // Without an executable, lookups give null and empty names.
    cResources empty("");
    EXPECT_EQ(empty.getUnitType(0), nullptr);
    EXPECT_EQ(empty.getMovementName(0), "");
}

TEST(cResourcesTypes, NameSearchesAreExactAndFallBackToFixedIndexes) {
    TypeFixture f(namedBuilder());
    cResources& r = f.resources;
    EXPECT_EQ(r.findUnitType("Tank"), 9);
    EXPECT_EQ(r.findStructureType("Outpost"), 18);
    EXPECT_EQ(r.findHouseType("Atreides"), 1);
    EXPECT_EQ(r.findActionType("Area Guard"), 4);
    EXPECT_EQ(r.findTeamAction("Kamikaze"), 3);
    EXPECT_EQ(r.findMovementType("Wheeled"), 3);

    // A miss returns a fixed value per table: 0 for units, structures, team actions and movement,
    // 6 for houses and 0xFFFF for actions. Case and trailing spaces count, so "tank" and "Outpost
    // " both miss.
    EXPECT_EQ(r.findUnitType("tank"), 0);
    EXPECT_EQ(r.findStructureType("Outpost "), 0);
    EXPECT_EQ(r.findHouseType("atreides"), 6);
    EXPECT_EQ(r.findActionType("Area guard"), 0xFFFF);
    EXPECT_EQ(r.findTeamAction("kamikaze"), 0);
    EXPECT_EQ(r.findMovementType("Hover"), 0);
    // The searches built every record they passed.
    EXPECT_EQ(r.unitTypes.size(), size_t(cUnitType::count));
    EXPECT_EQ(r.houseTypes.size(), size_t(cHouseType::count));
}

TEST(cResourcesTypes, MovementSearchTakesTheShortSpellings) {
    TypeFixture f(namedBuilder());
    // Track and Wheel find the names Tracked and Wheeled, set at 1 and 3.
    EXPECT_EQ(f.resources.findMovementType("Track"), 1);
    EXPECT_EQ(f.resources.findMovementType("Tracked"), 1);
    EXPECT_EQ(f.resources.findMovementType("Wheel"), 3);
    EXPECT_EQ(f.resources.findMovementType("Wheeled"), 3);

    // The short spellings stand only for the game's own long names.
    ExeImageBuilder other;
    // Here index 2 is literally named Track, so the exact match gives 2, and Wheel finds nothing
    // and gives 0.
    other.movementName(2, "Track");
    TypeFixture g(other);
    EXPECT_EQ(g.resources.findMovementType("Track"), 2);
    EXPECT_EQ(g.resources.findMovementType("Wheel"), 0);
}

// Pins sample entries of directionTable, such as 15 to 16, 48 to 50 and 240 to 240, while 248 and
// 255 both give 0.
TEST(cResourcesTypes, DirectionTable) {
    cResources r("");
    const std::pair<int, int> cases[] = {{0, 0},     {15, 16},   {16, 17}, {48, 50},
                                         {232, 247}, {240, 240}, {248, 0}, {255, 0}};
    for (auto [orientation, expected] : cases) EXPECT_EQ(r.directionTable[orientation], expected) << orientation;
}

namespace {

// One startup scenario: the executable's presence and alterations, the archives to write, and the
// failure expected from load.
struct FailureCase {
    const char* what;
    bool writeExe;
    size_t exeSize;          // 0: the whole image
    const char* signature;   // written over the US 1.0 signature when not null
    std::vector<const char*> archives;
    cStartupFailure::Kind kind;
    const char* file;
};

} // namespace

TEST(cResourcesTypes, LoadReportsWhichStartUpFailureHappened) {
    using Kind = cStartupFailure::Kind;
    const FailureCase cases[] = {
        {"no executable", false, 0, nullptr, {"DUNE.PAK", "ENGLISH.PAK", "SCENARIO.PAK"}, Kind::ExecutableMissing,
         "Dune2.EXE"},
        {"unknown build", true, 0, "dune2.exe", {}, Kind::ExecutableUnknown, "Dune2.EXE"},
        {"short executable", true, 0x3B300, nullptr, {}, Kind::ExecutableDamaged, "Dune2.EXE"},
        {"no archives", true, 0, nullptr, {}, Kind::ArchivesMissing, "DUNE.PAK"},
        {"no english archive", true, 0, nullptr, {"DUNE.PAK", "SCENARIO.PAK"}, Kind::ArchivesMissing, "ENGLISH.PAK"},
    };
    for (const FailureCase& c : cases) {
        TempDir dir;
        if (c.writeExe) {
            std::vector<uint8_t> image = ExeImageBuilder().build();
            if (c.exeSize) image.resize(c.exeSize);
            // Nine bytes of the replacement text go over the signature offset of the entry at
            // index 3 of cExeVersion::all().
            if (c.signature) std::copy(c.signature, c.signature + 9, image.begin() + cExeVersion::all()[3].signature);
            dir.write("DUNE2.EXE", image);
        }
        for (const char* archive : c.archives) dir.write(archive, GameFileBuilder::pak({}));
        cResources resources(dir.path().string());
        std::optional<cStartupFailure> failure = resources.load();
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->kind, c.kind) << c.what;
        EXPECT_EQ(failure->file, c.file) << c.what;
        EXPECT_EQ(failure->line().find('\n'), std::string::npos) << c.what;
        // When the executable is missing, no archive is mounted; this is checked through the paks
        // member directly.
        if (c.kind == Kind::ExecutableMissing) {
            EXPECT_TRUE(resources.paks.empty());
        }
    }
}

TEST(cStartupFailure, MessagesNameTheFileThatIsReallyMissing) {
    // The ArchivesMissing text lists the three archives and then names the file carried by the
    // failure, while line() keeps it to one sentence.
    cStartupFailure missingExe{cStartupFailure::Kind::ExecutableMissing, "Dune2.EXE", ""};
    EXPECT_EQ(missingExe.message(), "Dune2.Exe not found in data directory!");
    cStartupFailure archives{cStartupFailure::Kind::ArchivesMissing, "ENGLISH.PAK", ""};
    EXPECT_EQ(archives.message(),
              "Loading PAKs' failed, please check data directory for the following files\n\n"
              "DUNE.PAK\nENGLISH.PAK\nSCENARIO.PAK\n\nENGLISH.PAK is missing or cannot be read.");
    EXPECT_EQ(archives.line(), "Loading PAKs' failed: ENGLISH.PAK is missing or cannot be read in the data directory.");
    cStartupFailure damaged{cStartupFailure::Kind::GraphicsDamaged, "UNITS.SHP", "There are no files in this shp-File!"};
    EXPECT_EQ(damaged.line(), "UNITS.SHP in the game's archives is damaged: There are no files in this shp-File!");
}
