/*
 * Writes the demo data set into a temporary folder and loads it through cResources as if it were
 * game data. It then checks the type tables and the scenario archive, and decodes the palette,
 * shape and tile files held inside the archives. The palette is read first because both the shape
 * decoder and the tile decoder take its colours.
 */
#include "fixtures/DemoDataSet.h"
#include "fixtures/TempDir.h"
#include "formats/IcnFile.h"
#include "formats/PalFile.h"
#include "formats/ShpFile.h"
#include "resources/cResources.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The demo data set is what a first run without the game shows: it must load
// as game data and hold everything the editor draws.
TEST(DemoDataSet, LoadsAsGameData)
{
    TempDir temp;
    DemoDataSet::write(temp.path() / "data");
    cResources resources((temp.path() / "data").string());
    const auto failure = resources.load();
    ASSERT_FALSE(failure.has_value()) << failure->line();

    EXPECT_EQ(resources.tables().houseType(1)->letter, "A");
    EXPECT_EQ(resources.tables().unitType(25)->name, "Worm");
    EXPECT_EQ(resources.tables().structureType(14)->name, "Wall");
    EXPECT_EQ(resources.tables().actionType(4)->name, "Area Guard");
    EXPECT_EQ(resources.tables().movementName(1), "Tracked");
    ASSERT_NE(resources.getPak("scenario.pak"), nullptr);
    EXPECT_EQ(resources.getPak("scenario.pak")->entries().size(), 3u);

    // Archive members come back as strings. Each one is wrapped in a string stream for PalFile and
    // ShpFile, or copied into a byte vector for IcnFile.
    std::istringstream palette(*resources.readPakFile("IBM.PAL"));
    const PalFile pal(palette);
    std::istringstream units(*resources.readPakFile("UNITS.SHP"));
    const ShpFile bodies(units, pal.getPalette());
    EXPECT_EQ(bodies.frameCount(), 27);
    const std::string icn = *resources.readPakFile("ICON.ICN");
    const std::string map = *resources.readPakFile("ICON.MAP");
    const IcnFile tiles(std::vector<uint8_t>(icn.begin(), icn.end()), std::vector<uint8_t>(map.begin(), map.end()),
                        pal.getPalette());
    EXPECT_EQ(tiles.getTileGroup(9).size(), 81u);
    EXPECT_NE(tiles.getTileSurface(0), nullptr);
}

} // namespace
