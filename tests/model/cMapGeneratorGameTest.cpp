// The landscape built from the real game's tables; runs only when
// HALVEX_GAME_DATA names a folder with the game's files.
#include "game/cGameExe.h"
#include "game/cLandscapeTables.h"
#include "model/cMapGenerator.h"
#include "model/cMapGrid.h"

#include "resources/cResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

namespace {

// Fixture that loads the game's landscape tables once per test; every test below needs them, so
// the test is skipped when no game folder is named.
class MapGeneratorGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("HALVEX_GAME_DATA");
        if (!dir)
            GTEST_SKIP() << "HALVEX_GAME_DATA not set";
        cResources resources(dir);
        // A failed ASSERT ends SetUp early, and gtest then does not run the test body, so the
        // tests never see a null tables pointer.
        std::vector<uint8_t> image = resources.readDataFile("DUNE2.EXE", true);
        ASSERT_TRUE(resources.mountGamePaks());
        std::optional<std::string> iconMap = resources.readPakFile("ICON.MAP");
        ASSERT_TRUE(iconMap);
        cGameExe exe(std::move(image));
        ASSERT_TRUE(exe.matchVersion());
        // Copies the icon-map text into a byte vector, which is then handed to the byte reader.
        const std::vector<uint8_t> words(iconMap->begin(), iconMap->end());
        tables = std::make_unique<cLandscapeTables>(
            cLandscapeTables::fromGame(exe, formats::ByteReader(words, "ICON.MAP")));
    }

    std::unique_ptr<cLandscapeTables> tables;
};

// 64-bit FNV-1a; passing the previous result as hash chains several buffers into one digest.
uint64_t fnv1a(const uint8_t* bytes, size_t count, uint64_t hash = 1469598103934665603ULL) {
    for (size_t i = 0; i < count; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    return hash;
}

TEST_F(MapGeneratorGameTest, EveryCellIsTerrainOfTheLandscapeGroup) {
    cMapGenerator gen(*tables);
    cMapGrid grid(*tables);
    const std::set<uint16_t> terrain{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    bool sawSand = false, sawSpice = false, sawMountain = false;
    // Steps of 997 over the whole signed 16-bit range sample 66 seeds.
    for (int seed = -32768; seed < 32768; seed += 997) {
        grid.build(gen, seed, "", "", "");
        for (int p = 0; p < cMapGrid::cells; ++p) {
            const uint16_t type = grid.landscapeTypeAt(p);
            ASSERT_TRUE(terrain.count(type)) << "seed " << seed << " cell " << p << " type " << type;
            sawSand |= type == 0;
            sawSpice |= type == 8 || type == 9;
            sawMountain |= type == 6 || type == 7;
        }
    }
    // Across all the sampled seeds, each of sand, spice and mountain has to appear at least once.
    EXPECT_TRUE(sawSand && sawSpice && sawMountain);
}

TEST_F(MapGeneratorGameTest, SeedsAreTakenAsSigned16Bit) {
    cMapGenerator a(*tables), b(*tables);
    // 40000 - 65536 = -25536, and 40000 + 65536 has the same low 16 bits, so all three must give
    // the same map.
    a.generate(40000);
    b.generate(-25536);
    EXPECT_EQ(a.map(), b.map());
    b.generate(40000 + 65536);
    EXPECT_EQ(a.map(), b.map());
}

TEST_F(MapGeneratorGameTest, FieldCentresEndAsThickSpiceAndFieldsSpareStructures) {
    cMapGenerator gen(*tables);
    cMapGrid grid(*tables);
    grid.build(gen, 1234, "", "", "");
    uint16_t centre = 0;
    // Finds the first cell of landscape type 0 or 2; this assumes the map has one.
    while (grid.landscapeTypeAt(centre) != 0 && grid.landscapeTypeAt(centre) != 2)
        ++centre;
    // The slab overlay is kept when the grid is rebuilt, so the right neighbour stays a structure
    // cell (type 10) while the field around it turns to spice.
    grid[centre + 1].overlayTile = tables->slabTile;
    grid.build(gen, 1234, std::to_string(centre), "", "");
    EXPECT_EQ(grid.landscapeTypeAt(centre), 9);
    EXPECT_EQ(grid.landscapeTypeAt(centre + 1), 10);
}

// Pins the generator's output over a spread of seeds, so that work on its
// speed cannot change a single cell unnoticed.
TEST_F(MapGeneratorGameTest, OutputIsPinned) {
    cMapGenerator gen(*tables);
    uint64_t hash = 1469598103934665603ULL;
    // 1024 seeds, with each map and the generator's three-byte state chained into a single hash.
    for (int seed = -32768; seed < 32768; seed += 64) {
        gen.generate(seed);
        hash = fnv1a(gen.map().data(), gen.map().size(), hash);
        const auto state = gen.state();
        hash = fnv1a(state.data(), state.size(), hash);
    }
    EXPECT_EQ(hash, 9462965391078784762ULL);
}

} // namespace
