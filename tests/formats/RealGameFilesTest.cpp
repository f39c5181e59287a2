// Runs on a real copy of the game's files, only when HALVEX_GAME_DATA names its folder.
#include "formats/IcnFile.h"
#include "formats/IniGameText.h"
#include "formats/IniText.h"
#include "formats/PalFile.h"
#include "formats/ShpFile.h"
#include "resources/cResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {
class RealGameFiles : public testing::Test {
protected:
    // Skips unless HALVEX_GAME_DATA is set; otherwise mounts the game's archives and reads
    // IBM.PAL, whose palette the shape and tile tests decode with.
    void SetUp() override {
        const char* dir = std::getenv("HALVEX_GAME_DATA");
        if (!dir) GTEST_SKIP() << "HALVEX_GAME_DATA not set";
        resources = std::make_unique<cResources>(dir);
        ASSERT_TRUE(resources->mountGamePaks());
        auto pal = resources->openFile("IBM.PAL");
        ASSERT_TRUE(pal);
        palette = PalFile(*pal).getPalette();
    }

    std::unique_ptr<cResources> resources;
    formats::Palette palette;
};
} // namespace

TEST_F(RealGameFiles, EveryScenarioMemberListsInsideItsArchive) {
    PakFile* scenarios = resources->getPak("scenario.pak");
    ASSERT_NE(scenarios, nullptr);
    ASSERT_GT(scenarios->entries().size(), 20u);
    for (const PakEntry& entry : scenarios->entries()) {
        // Every member must fall between 100 and 20000 bytes, not only the scenarios.
        uint32_t size = scenarios->memberSize(entry);
        EXPECT_GT(size, 100u) << entry.name;
        EXPECT_LT(size, 20000u) << entry.name;
        // rfind at position 0 only matches at the start, so this keeps names beginning with
        // 'scen'.
        if (entry.name.rfind("scen", 0) != 0) continue;
        // Each scenario, read as the game reads it, must have a BASIC section with a non-empty
        // LosePicture.
        const IniGameText ini(readStream(scenarios->openFile(entry.name)));
        const std::optional<size_t> basic = ini.findSection("BASIC");
        ASSERT_TRUE(basic) << entry.name;
        const std::optional<size_t> picture = ini.findKey(*basic, "LosePicture");
        ASSERT_TRUE(picture) << entry.name;
        EXPECT_NE(ini.keys()[*picture].value, "") << entry.name;
    }
}

TEST_F(RealGameFiles, EveryShapeFrameDecodes) {
    size_t files = 0;
    for (const std::string& key : resources->mountedKeys()) {
        const PakFile* pak = resources->getPak(key);
        for (const PakEntry& entry : pak->entries()) {
            // Names in entries() are lowercased, so the lowercase extension catches every shape
            // file.
            if (std::filesystem::path(entry.name).extension() != ".shp") continue;
            ++files;
            std::istringstream stream(pak->readFile(entry.name));
            ShpFile shp(stream, palette);
            // Each frame must decode to a non-zero size and turn into a surface.
            for (uint16_t i = 0; i < shp.frameCount(); ++i) {
                std::vector<uint8_t> pixels;
                uint8_t width = 0, height = 0;
                shp.decodeFrame(i, pixels, width, height);
                EXPECT_GT(width, 0) << entry.name << " frame " << i;
                EXPECT_GT(height, 0) << entry.name << " frame " << i;
                EXPECT_TRUE(shp.createSurface(height, pixels, width));
            }
        }
    }
    EXPECT_GE(files, 5u);
}

TEST_F(RealGameFiles, TheTileSetLoadsWhole) {
    std::vector<uint8_t> icnBytes = readStream(resources->openFile("ICON.ICN"));
    std::vector<uint8_t> mapBytes = readStream(resources->openFile("ICON.MAP"));
    IcnFile icn(icnBytes, mapBytes, palette);
    EXPECT_GT(icn.tileCount, 300u);
    EXPECT_GT(icn.groupCount(), 10u);
    // Each tile up to tileCount must give a surface.
    for (uint16_t t = 0; t < icn.tileCount; ++t) EXPECT_TRUE(icn.getTileSurface(t)) << "tile " << t;
}

TEST_F(RealGameFiles, EveryScenarioComesBackByteForByte) {
    PakFile* scenarios = resources->getPak("scenario.pak");
    ASSERT_NE(scenarios, nullptr);
    size_t count = 0;
    for (const PakEntry& entry : scenarios->entries()) {
        if (entry.name.rfind("scen", 0) != 0) continue;
        ++count;
        std::vector<uint8_t> bytes = readStream(scenarios->openFile(entry.name));
        // Each scenario's bytes must come back unchanged from IniText; 66 members start with
        // 'scen'.
        EXPECT_EQ(IniText(bytes).text(), std::string(bytes.begin(), bytes.end())) << entry.name;
    }
    EXPECT_EQ(count, 66u);
}
