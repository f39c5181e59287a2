/*
 * Checks cCampaign, which holds every member of a scenario archive or folder, opens scenario
 * members into sessions of their own, and writes them back as an archive or as loose files. The
 * fixture packs the demo scenarios in reverse order plus one member that is no scenario. The tests
 * edit members' starting views and compare member bytes between the old and the new archive. Only
 * edited members may change, and saving, showing a member in the main editor and exporting must
 * each keep edits and histories. The last test repeats the check on the game's own archive when
 * its data folder is given.
 */
#include "session/cCampaign.h"

#include "edit/cEdit.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "fixtures/TempDir.h"
#include "formats/PakFile.h"
#include "formats/encodePak.h"
#include "model/cScenario.h"
#include "session/cSession.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;

namespace {

// Reads the archive whole and maps each member name to its bytes; a repeated name keeps the bytes
// of the last member with it.
std::map<std::string, std::string> membersOf(const fs::path& archive) {
    std::map<std::string, std::string> members;
    for (const PakMember& member : PakFile(readWholeFile(archive.string())).members())
        members[member.name] = member.bytes;
    return members;
}

// The members whose bytes differ between two archives of the same names.
std::vector<std::string> changedMembers(const fs::path& before, const fs::path& after) {
    // Both archives must hold the same number of members; a name of the new archive missing from
    // the old one makes old.at throw, failing the test.
    const std::map<std::string, std::string> old = membersOf(before), now = membersOf(after);
    EXPECT_EQ(old.size(), now.size());
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : now)
        if (old.at(name) != bytes)
            changed.push_back(name);
    return changed;
}

// Goes through apply, so the move is an undoable step that marks the member modified.
void moveStartingView(cSession& session, uint16_t position) {
    session.apply(cSetViewCell{cSetViewCell::Which::StartingView, position});
}

// Two members edited, one of them twice and back again in between: the
// others, opened or not, go back into the archive byte for byte.
void editTwoAndSave(cCampaign& campaign, size_t first, size_t second, const fs::path& out) {
    // The first member is edited, the second opened and edited, then the first opened again to
    // check that switching does not lose or redo its edit.
    moveStartingView(campaign.open(first), 100);
    campaign.open(second);
    moveStartingView(campaign.open(second), 200);
    campaign.open(first);
    EXPECT_EQ(campaign.open(first).document().tacticalPos, 100) << "switching keeps the unsaved edit";
    EXPECT_TRUE(campaign.isModified(first) && campaign.isModified(second));
    // After saving, no member counts as modified, yet each history keeps its steps.
    campaign.saveArchive(out);
    EXPECT_FALSE(campaign.anyModified()) << "saved";
    EXPECT_TRUE(campaign.open(first).history().canUndo()) << "each member keeps its history";
}

class CampaignOfTheDemoArchive : public ::testing::Test {
protected:
    fixtures::GameState game;
    TempDir dir;
    fs::path archive = dir.path() / "CAMPAIGN.PAK";

    void SetUp() override {
        // Members are packed in reverse of the demo order, so the ascending slot order checked
        // below cannot just follow the directory.
        std::vector<PakMember> members;
        for (int index = DemoDataSet::scenarioCount - 1; index >= 0; --index)
            members.push_back({DemoDataSet::scenarioNames[index], DemoDataSet::scenarioText(DemoDataSet::scenarioNames[index])});
        // This member is no scenario: members() counts it, as index 3, but scenarios() leaves it
        // out.
        members.push_back({"REGIONA.INI", "[GROUPS]\r\n"});
        const std::vector<uint8_t> bytes = encodePak(members);
        dir.write(archive.filename().string(), bytes);
    }
};

TEST_F(CampaignOfTheDemoArchive, SavesExactlyTheEditedMembersIntoANewArchive) {
    std::unique_ptr<cCampaign> campaign = cCampaign::openArchive(game.game(), archive);
    ASSERT_EQ(campaign->members().size(), 4u);
    const std::vector<size_t> scenarios = campaign->scenarios();
    ASSERT_EQ(scenarios.size(), 3u) << "REGIONA.INI is no scenario";
    // scenarios() lists members by ascending slot number, although the archive stores them the
    // other way round.
    EXPECT_LT(campaign->members()[scenarios[0]].slot->number(), campaign->members()[scenarios[1]].slot->number());
    campaign->open(scenarios[2]);
    EXPECT_FALSE(campaign->isModified(scenarios[2])) << "opening changes nothing";

    const fs::path out = dir.path() / "OUT.PAK";
    editTwoAndSave(*campaign, scenarios[0], scenarios[1], out);
    const std::vector<std::string> changed = changedMembers(archive, out);
    EXPECT_EQ(changed.size(), 2u);
    // REGIONA.INI stays the fourth directory entry, so saving keeps the stored order of members.
    EXPECT_EQ(PakFile(readWholeFile(out.string())).entries()[3].storedName, "REGIONA.INI") << "directory order kept";
    // Once saved, the campaign's place is the new archive.
    EXPECT_EQ(campaign->place(), out);

    const fs::path again = dir.path() / "AGAIN.PAK";
    campaign->saveArchive(again);
    // Saving again yields an identical file: members written once are written the same way the
    // next time.
    EXPECT_EQ(readWholeFile(again.string()), readWholeFile(out.string())) << "saved members stay as saved";
}

TEST_F(CampaignOfTheDemoArchive, MembersShownInTheEditorKeepTheirEditsAndTheEditorsOwnComesBack) {
    cSession& editor = game.session();
    // The editor's own scenario gets an unsaved edit first, so that hide() can be checked to bring
    // it back with that edit.
    moveStartingView(editor, 77);
    const std::string ownSource = editor.source().name;
    std::unique_ptr<cCampaign> campaign = cCampaign::openArchive(game.game(), archive);
    const std::vector<size_t> scenarios = campaign->scenarios();
    // Showing swaps the member into the editor session along with the member's own history, in
    // place of the editor's document.
    campaign->show(scenarios[0], editor);
    EXPECT_EQ(editor.source().name, "SCENA001.INI");
    EXPECT_FALSE(editor.history().canUndo()) << "the member's own history";
    moveStartingView(editor, 100);
    // Switching to another member takes the first one back with its edit at 100 and leaves the new
    // one unmodified.
    campaign->show(scenarios[1], editor);
    EXPECT_EQ(editor.source().name, "SCENA002.INI");
    EXPECT_TRUE(campaign->isModified(scenarios[0]));
    EXPECT_FALSE(campaign->isModified(scenarios[1]));
    EXPECT_EQ(campaign->open(scenarios[0]).document().tacticalPos, 100);

    moveStartingView(editor, 200);
    EXPECT_TRUE(campaign->isModified(scenarios[1])) << "edited while shown";
    // Hiding restores the editor's own source, its document and its unsaved edit.
    campaign->hide();
    EXPECT_EQ(editor.source().name, ownSource);
    EXPECT_EQ(editor.document().tacticalPos, 77);
    EXPECT_TRUE(editor.document().modified()) << "the editor's own unsaved edit is kept";
    // The member edited while shown now yields bytes that differ from the stored ones.
    EXPECT_NE(campaign->currentBytes(scenarios[1]), campaign->members()[scenarios[1]].stored.bytes);
}

TEST_F(CampaignOfTheDemoArchive, ExportsScenariosAsLooseFilesAndOpensThemAsAFolder) {
    std::unique_ptr<cCampaign> campaign = cCampaign::openArchive(game.game(), archive);
    const size_t edited = campaign->scenarios()[0];
    moveStartingView(campaign->open(edited), 300);
    const fs::path folder = dir.path() / "loose";
    fs::create_directory(folder);
    // Exporting writes each scenario's current bytes, and afterwards the edited member counts as
    // saved.
    campaign->exportFolder(folder);
    EXPECT_FALSE(campaign->isModified(edited));
    EXPECT_FALSE(fs::exists(folder / "REGIONA.INI")) << "only scenarios go beside the executable";
    // A file that is no scenario; openFolder must skip it, leaving the three exported scenarios as
    // members.
    dir.write("loose/notes.txt", std::string("not a scenario"));

    std::unique_ptr<cCampaign> loose = cCampaign::openFolder(game.game(), folder);
    ASSERT_EQ(loose->members().size(), 3u);
    std::map<std::string, std::string> exported;
    for (const cCampaign::Member& member : loose->members())
        exported[member.stored.name] = member.stored.bytes;
    for (size_t index : campaign->scenarios())
        EXPECT_EQ(exported[campaign->members()[index].stored.name], campaign->currentBytes(index));
    // Folder members come in name order, so index 0 is SCENA001.INI, the member moved to 300
    // before the export.
    EXPECT_EQ(loose->open(0).document().tacticalPos, 300) << "SCENA001.INI first by name";
}

TEST_F(CampaignOfTheDemoArchive, AFailedSaveKeepsTheEditsUnsaved) {
    std::unique_ptr<cCampaign> campaign = cCampaign::openArchive(game.game(), archive);
    moveStartingView(campaign->open(0), 100);
    // The parent folder does not exist, so the save throws and the edit stays unsaved.
    EXPECT_THROW(campaign->saveArchive(dir.path() / "no-such-folder" / "OUT.PAK"), std::exception);
    EXPECT_TRUE(campaign->isModified(0));
    // The temporary folder holds the archive but no loose scenario, so opening it as a folder
    // throws.
    EXPECT_THROW(cCampaign::openFolder(game.game(), dir.path()), std::exception) << "a folder without scenarios";
}

// Runs only when HALVEX_GAME_DATA names a folder with the game's SCENARIO.PAK.
TEST(CampaignOfTheGame, TwoMembersEditedAndSavedChangeOnlyThoseTwo) {
    const std::optional<std::string> data = fixtures::GameState::realGameData();
    if (!data)
        GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    fixtures::GameState game(*data);
    TempDir dir;
    const fs::path archive = fs::path(*data) / "SCENARIO.PAK";
    std::unique_ptr<cCampaign> campaign = cCampaign::openArchive(game.game(), archive);
    const std::vector<size_t> scenarios = campaign->scenarios();
    ASSERT_EQ(scenarios.size(), 66u);
    const fs::path out = dir.path() / "SCENARIO.PAK";
    // Of the 66 scenarios, the members at scenario positions 0 and 30 are edited; they must be the
    // only names whose bytes change.
    editTwoAndSave(*campaign, scenarios[0], scenarios[30], out);
    EXPECT_EQ(changedMembers(archive, out),
              (std::vector<std::string>{campaign->members()[scenarios[0]].stored.name,
                                        campaign->members()[scenarios[30]].stored.name}));
}

} // namespace
