/*
 * Tests how the editor starts on a game data folder. The fixture writes the demo data set into a
 * temporary folder, and each test then removes, truncates or alters one file and calls
 * startEditor. When start-up is refused, a single message must name the problem, and neither an
 * editor nor a frame may exist. When only the first scenario is missing, a message is still shown,
 * but the editor opens on an empty map. The last test starts through cGameFolderSearch with a
 * preloaded folder, to show that a load taken from the preload gives the same message and falls
 * back in the same way.
 */
#include "EditorFixture.h"

#include "fixtures/DemoDataSet.h"
#include "fixtures/GameFileBuilder.h"

#include "app/cEditor.h"
#include "app/cEditorPreload.h"
#include "app/cFrameHalvex.h"
#include "app/cGameFolderSearch.h"
#include "game/cGameExe.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "session/cSession.h"
#include "ui/cPanelSurface.h"

#include <wx/dcmemory.h>

#include <filesystem>

namespace {

using StartupTest = EditorFixture;

TEST_F(StartupTest, MissingGameFilesGiveTheirMessageAndNoWindow)
{
    struct Case {
        const char* removed;
        const char* named;
    };
    // Each case pairs the removed file with text its message must contain; the executable's
    // message differs in case from the file name.
    const Case cases[] = {
        {"Dune2.EXE", "Dune2.Exe not found in data directory!"},
        {"DUNE.PAK", "DUNE.PAK"},
        {"SCENARIO.PAK", "SCENARIO.PAK"},
    };
    for (const Case& c : cases) {
        // Cleared on each pass so that only the current case's message is counted.
        messages.clear();
        std::filesystem::remove(dataFolder() / c.removed);
        EXPECT_FALSE(startEditor()) << c.removed;
        EXPECT_EQ(editor, nullptr);
        EXPECT_EQ(frame, nullptr);
        ASSERT_EQ(messages.size(), 1u) << c.removed;
        EXPECT_EQ(messages[0].caption, "Data not found");
        EXPECT_NE(messages[0].text.find(c.named), std::string::npos) << messages[0].text;
        // The message names only the missing file, never DUNE2.PAK.
        EXPECT_EQ(messages[0].text.find("DUNE2.PAK"), std::string::npos);
        // Writes the full data set back so the next case lacks only its own file.
        DemoDataSet::write(dataFolder());
    }
}

TEST_F(StartupTest, DamagedGraphicsMemberIsNamed)
{
    // At 40 bytes the archive still exists, so the caption says it cannot be used rather than that
    // it was not found.
    std::filesystem::resize_file(dataFolder() / "DUNE.PAK", 40);
    EXPECT_FALSE(startEditor());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Game data cannot be used") << "the file is there";
    EXPECT_NE(messages[0].text.find("DUNE.PAK in the data directory cannot be read: "), std::string::npos)
        << messages[0].text;
}

// A flipped bit in a table the start-up check covers ends the start-up with
// a message naming the table, instead of a paint that throws later.
TEST_F(StartupTest, DamagedExecutableTableIsNamedAndNoWindowOpens)
{
    const std::string exePath = (dataFolder() / "Dune2.EXE").string();
    std::vector<uint8_t> image = readWholeFile(exePath);
    // Parses the executable before damaging it, so the table's offset comes from the detected
    // version.
    cGameExe probe(image);
    ASSERT_NE(probe.version(), nullptr);
    // Sets the byte 80 past the start of the landscape table to 128, which the start-up check must
    // report as damaged.
    image[probe.version()->tileLandscapeTable + 2 * 40] = 128;
    std::filesystem::remove(exePath);
    temp().write("data/Dune2.EXE", image);
    EXPECT_FALSE(startEditor());
    EXPECT_EQ(frame, nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Game data cannot be used");
    EXPECT_NE(messages[0].text.find("damaged: A tile's landscape type at offset"), std::string::npos)
        << messages[0].text;
}

TEST_F(StartupTest, StartsOnTheFirstScenarioOfHouseOne)
{
    ASSERT_TRUE(startEditor());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(editor->firstScenarioName(), "SCENA001.INI");
    EXPECT_EQ(session().source().kind, cScenarioSource::Kind::GameArchive);
    EXPECT_EQ(session().source().name, "SCENA001.INI");
    EXPECT_EQ(document().seed, 1000);
    EXPECT_FALSE(document().modified());
    EXPECT_EQ(frame->GetTitle(), "SCENA001.INI - Halvex (Demo data)");
}

TEST_F(StartupTest, FirstScenarioMissingStartsOnAnEmptyMap)
{
    // Replaced by a valid archive that lacks SCENA001.INI, so only the scenario is missing, not
    // the archive.
    std::filesystem::remove(dataFolder() / "SCENARIO.PAK");
    // An archive without the first scenario is still an archive.
    const std::vector<uint8_t> otherArchive = GameFileBuilder::pak({{"OTHER.TXT", {'x'}}});
    temp().write("data/SCENARIO.PAK", otherArchive);
    ASSERT_TRUE(startEditor());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("SCENA001.INI"), std::string::npos);
    EXPECT_EQ(session().source().kind, cScenarioSource::Kind::None);
    EXPECT_EQ(document().seed, 0);
    // All houses are checked, because the empty map must hold no units for any house.
    for (int house = 0; house < cScenario::houseCount; ++house)
        EXPECT_TRUE(document().house(house).units.empty()) << house;
    wxBitmap target(panel->GetClientSize());
    wxMemoryDC dc(target);
    // The empty map must still paint without failing.
    EXPECT_TRUE(panel->paintTo(dc));
}

// The folder loaded beside the toolkit's start-up starts the editor as one
// loaded on the spot: the first scenario's problem is shown when the start-up
// takes the load, not from the loading thread; a folder that fails gives way
// to the next candidate.
TEST_F(StartupTest, PreloadedFolderStartsAsOneLoadedOnTheSpot)
{
    std::filesystem::remove(dataFolder() / "SCENARIO.PAK");
    temp().write("data/SCENARIO.PAK", GameFileBuilder::pak({{"OTHER.TXT", {'x'}}}));
    const std::string data = dataFolder().string();
    const std::string nothing = (temp().path() / "nothing").string();
    // The first pass preloads the data folder itself; the second preloads a folder that does not
    // exist, so the search moves on to data, the next candidate.
    for (const std::string& preloaded : {data, nothing}) {
        SCOPED_TRACE(preloaded);
        messages.clear();
        cEditorPreload preload(preloaded);
        EXPECT_TRUE(preload.loads(preloaded));
        // A preload answers only for its own path, not for a path beneath it.
        EXPECT_FALSE(preload.loads(preloaded + "/elsewhere"));
        editor = cGameFolderSearch::start({preloaded, data}, &preload);
        ASSERT_NE(editor, nullptr);
        // Once start has taken the load, the preload no longer answers for its folder.
        EXPECT_FALSE(preload.loads(preloaded)) << "taken once";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].text.find("SCENA001.INI"), std::string::npos);
        EXPECT_EQ(session().source().kind, cScenarioSource::Kind::None);
    }
}

} // namespace
