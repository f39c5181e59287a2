#include "fixtures/GameFolderBuilder.h"
#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "resources/cResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using Kind = cStartupFailure::Kind;

struct DamageCase {
    const char* what;
    std::function<void(ExeImageBuilder&)> damage;
    std::string expected;  // a part of the failure's detail
};

std::string at(uint32_t offset) { return formats::formatMessage("at offset 0x%X", offset); }

} // namespace

// Each index a table holds is checked at start-up, so a damaged byte is
// named there instead of breaking a drawing or a scenario load later.
TEST(DamagedGameFolder, ExecutableWhoseTableHoldsAnIndexOutsideItsTableIsNamed) {
    const cExeVersion& us = cExeVersion::all()[3];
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
        c.damage(builder.exe);
        TempDir dir;
        cResources resources(builder.write(dir));
        const std::optional<cStartupFailure> failure = resources.load();
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->kind, Kind::ExecutableDamaged) << c.what;
        EXPECT_NE(failure->detail.find(c.expected), std::string::npos) << c.what << ": " << failure->detail;
    }
}

TEST(DamagedGameFolder, GameFileThatIsAFolderIsNotCalledMissing) {
    GameFolderBuilder builder;
    TempDir dir;
    const std::string data = builder.write(dir);
    std::filesystem::remove(std::filesystem::path(data) / "DUNE2.EXE");
    std::filesystem::create_directory(std::filesystem::path(data) / "DUNE2.EXE");
    const std::optional<cStartupFailure> failure = cResources(data).load();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->line().find("is a folder"), std::string::npos) << failure->line();
    EXPECT_EQ(failure->line().find("not found"), std::string::npos) << failure->line();
}

// Only the two shape files the US 1.0 release lacks may be absent; a member
// cut off by a truncated archive is damaged, not absent.
TEST(DamagedGameFolder, MissingOrTruncatedShapeFilesAreNamed) {
    GameFolderBuilder without;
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
    std::filesystem::resize_file(dune, std::filesystem::file_size(dune) / 2);
    failure = cResources(data).load();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, Kind::GraphicsDamaged) << failure->line();
    EXPECT_FALSE(failure->file.empty());
}
