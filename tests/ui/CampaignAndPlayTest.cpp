/*
 * Drives the editor's main frame through its commands to test editing a campaign archive and
 * starting a scenario in DOSBox. The campaign test builds a PAK from the demo scenarios, opens it,
 * edits one member, switches to another and saves, then compares each member's bytes on disk. The
 * play tests point PATH at a temporary bin folder and the cache folder into the temporary folder.
 * There a shell script named dosbox records its arguments, so the launch and the play folder it
 * writes can be checked without a real emulator. File choices, answers, modal results and dialog
 * drivers are queued on the EditorFixture before each command, which records the messages it
 * shows.
 */
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "edit/cEdit.h"
#include "fixtures/DemoDataSet.h"
#include "formats/PakFile.h"
#include "formats/encodePak.h"
#include "model/cScenario.h"
#include "session/cCampaign.h"
#include "session/cPlayFolder.h"
#include "session/cSession.h"
#include "ui/cCampaignWindow.h"
#include "ui/cDialogPlay.h"

#include <wx/choice.h>
#include <wx/config.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace {

using CampaignPanel = EditorFixture;

std::string readText(const fs::path& path) {
    // The bytes are copied into the string unchanged, with no newline translation.
    const std::vector<uint8_t> bytes = readWholeFile(path.string());
    return std::string(bytes.begin(), bytes.end());
}

std::string frameTitle(cFrameHalvex& frame) { return frame.GetTitle().ToStdString(); }

TEST_F(CampaignPanel, MembersEditedInTurnAreMarkedAndSavedIntoTheArchive) {
    ASSERT_TRUE(startEditor());
    std::vector<PakMember> members;
    // Members go in from the last demo scenario to the first, so the archive's order is the
    // reverse of the demo's index order.
    for (int index = DemoDataSet::scenarioCount - 1; index >= 0; --index)
        members.push_back({DemoDataSet::scenarioNames[index], DemoDataSet::scenarioText(DemoDataSet::scenarioNames[index])});
    const fs::path archive = temp().write("CAMPAIGN.PAK", encodePak(members));
    const std::string ownTitle = frameTitle(*frame);

    // The next file dialog returns the archive's path.
    chosenFiles.push_back(archive.string());
    command(cFrameHalvex::ID_OPEN_CAMPAIGN);
    cCampaignWindow* panel = frame->campaignWindow;
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->list->GetItemCount(), 3);
    EXPECT_EQ(panel->list->GetItemText(0).ToStdString(), "Atreides 1: SCENA001.INI");

    panel->showRow(0);
    // An edit made while row 0 is shown; the title marks its scenario unsaved with '*'.
    session().apply(cSetViewCell{cSetViewCell::Which::StartingView, 100});
    EXPECT_NE(frameTitle(*frame).find("SCENA001.INI* in CAMPAIGN.PAK - Halvex"), std::string::npos)
        << frameTitle(*frame);
    // Showing another row keeps the unsaved edit of SCENA001.INI in memory, marked in its row,
    // rather than dropping it.
    panel->showRow(2);
    EXPECT_EQ(session().source().name, "SCENH001.INI");
    EXPECT_EQ(panel->list->GetItemText(0).ToStdString(), "Atreides 1: SCENA001.INI *") << "kept, unsaved";

    command(cFrameHalvex::ID_SAVE);
    EXPECT_TRUE(messages.empty()) << messages.front().text;
    EXPECT_EQ(panel->list->GetItemText(0).ToStdString(), "Atreides 1: SCENA001.INI");
    // The archive read back from disk, so what the save wrote is checked.
    const std::vector<PakMember> saved = PakFile(readWholeFile(archive.string())).members();
    ASSERT_EQ(saved.size(), 3u);
    for (size_t index = 0; index < saved.size(); ++index)
        EXPECT_EQ(saved[index].bytes == members[index].bytes, saved[index].name != "SCENA001.INI") << saved[index].name;

    command(cFrameHalvex::ID_FROM_INI); // opening another scenario closes the campaign first
    EXPECT_EQ(frame->campaignWindow, nullptr);
    EXPECT_EQ(frameTitle(*frame), ownTitle) << "the editor's own scenario is back";
}

class PlayInDosbox : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // getenv may return null; TearDown then restores an empty PATH.
        mOldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        fs::create_directories(temp().path() / "bin");
        // PATH holds only the temporary bin folder, so no dosbox is found until installDosbox
        // writes one there.
        setenv("PATH", (temp().path() / "bin").c_str(), 1);
        // The play folder is made under this cache folder, which is where playFolder looks.
        setenv("XDG_CACHE_HOME", (temp().path() / "cache").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", mOldPath.c_str(), 1);
        unsetenv("XDG_CACHE_HOME");
        EditorFixture::TearDown();
    }
    // A DOSBox that writes down its arguments.
    void installDosbox() {
        // The script overwrites record with its arguments on one line; owner_all makes it
        // executable for the test's user.
        const fs::path program = temp().write("bin/dosbox", "#!/bin/sh\necho \"$@\" > \"" +
                                                                 (temp().path() / "record").string() + "\"\n");
        fs::permissions(program, fs::perms::owner_all);
    }
    // Every file of the complete game, empty: the play folder checks only their names.
    fs::path completeGame() {
        // Fourteen names; the play test later counts exactly 14 entries in the folder to show that
        // nothing was added.
        for (const char* name : {"DUNE2.EXE", "DUNE.PAK", "ENGLISH.PAK", "SCENARIO.PAK", "MENTAT.PAK", "VOC.PAK",
                                 "MERC.PAK", "ATRE.PAK", "HARK.PAK", "ORDOS.PAK", "SOUND.PAK", "INTRO.PAK",
                                 "INTROVOC.PAK", "FINALE.PAK"})
            temp().write(std::string("game/") + name, std::string());
        return temp().path() / "game";
    }
    // The folder the play command is expected to write into, under the redirected cache.
    fs::path playFolder() const { return temp().path() / "cache" / "halvex" / "play"; }

private:
    std::string mOldPath;
};

TEST_F(PlayInDosbox, NamesWhatIsMissingAndWritesNothing) {
    ASSERT_TRUE(startEditor());
    // No dosbox on PATH yet, so the one message has to tell the user to install it.
    command(cFrameHalvex::ID_PLAY);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("install the package dosbox"), std::string::npos) << messages[0].text;

    installDosbox();
    answers.push_back(wxNO); // Cancel instead of choosing the game's folder
    command(cFrameHalvex::ID_PLAY);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].text.find("lacks MENTAT.PAK, VOC.PAK"), std::string::npos) << messages[1].text;
    // Neither refusal may create the play folder.
    EXPECT_FALSE(fs::exists(playFolder()));
}

TEST_F(PlayInDosbox, PlaysTheUnsavedScenarioInTheChosenSlotFromTheRememberedGame) {
    ASSERT_TRUE(startEditor());
    installDosbox();
    const fs::path game = completeGame();
    // Stored as the remembered game folder, so the command asks for no folder.
    wxConfigBase::Get()->Write("/Play/GameFolder", wxString(game.string()));
    session().apply(cSetViewCell{cSetViewCell::Which::StartingView, 1234});
    std::string explanation;
    dialogDriver = [&](wxWindow& window) {
        auto* dialog = dynamic_cast<cDialogPlay*>(&window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->slot().text(), "SCENA001.INI") << "the scenario's human house, mission 1";
        auto* house = dynamic_cast<wxChoice*>(dialog->FindWindow("house"));
        auto* mission = dynamic_cast<wxSpinCtrl*>(dialog->FindWindow("mission"));
        house->SetStringSelection("Ordos");
        // SetStringSelection sends no event, so the choice event is sent by hand for the dialog to
        // update its slot and explanation.
        wxCommandEvent chosen(wxEVT_CHOICE, house->GetId());
        house->ProcessWindowEvent(chosen);
        mission->SetValue(3);
        explanation = dialog->FindWindow("explanation")->GetLabel().ToStdString();
    };
    // The modal dialog returns OK after the driver has run.
    modalResult = wxID_OK;
    command(cFrameHalvex::ID_PLAY);
    EXPECT_TRUE(messages.empty()) << messages.front().text;
    EXPECT_NE(explanation.find("SCENO001.INI as mission 1"), std::string::npos) << explanation;

    const std::string written = readText(playFolder() / "SCENO005.INI");
    // 1234 was applied to the session and never saved, so finding it in the written file shows the
    // in-memory scenario is what gets played.
    EXPECT_NE(written.find("TacticalPos=1234"), std::string::npos) << "the unsaved edit is played";
    // The detached program may have made the file and not yet written it.
    const fs::path record = temp().path() / "record";
    // Polls at most 200 times 50 ms, which is 10 seconds.
    for (int wait = 0; wait < 200 && (!fs::exists(record) || fs::file_size(record) == 0); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The script's echo ends the record with a newline.
    EXPECT_EQ(readText(record), "-conf " + (playFolder() / cPlayFolder::configName).string() + "\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(game), fs::directory_iterator()), 14)
        << "nothing written into the game's folder";
}

} // namespace
