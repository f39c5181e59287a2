/*
 * Tests the editor's undo history, saving and opening files, load warnings, everyday keys, the
 * command line and the game folder search. The fixture helpers read the frame's title and menu
 * items, send frame-level key events, place a tank with a mouse press, count units over all houses
 * and read files back, so each test acts through the paths a user takes. Files go into the
 * fixture's temp folder and are read back, or reloaded with the game's loader, to check what was
 * written.
 */
#include "edit/cSetBasics.h"
#include "EditorFixture.h"

#include "app/cEditorArguments.h"
#include "app/cFrameHalvex.h"
#include "app/cGameFolderSearch.h"
#include "fixtures/DemoDataSet.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cDialogLoadWarnings.h"
#include "ui/cDialogTeams.h"
#include "ui/cPanelSurface.h"

#include <wx/button.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/filehistory.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <fstream>

namespace {

// Bytes written as map.png, which openFile must refuse as binary with a message naming the file.
const std::vector<uint8_t> kPngStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};

class HistoryFilesTest : public EditorFixture {
protected:
    std::string title() const { return frame->GetTitle().ToStdString(); }
    std::string label(int id) const { return frame->menuBar->FindItem(id)->GetItemLabelText().ToStdString(); }
    bool enabled(int id) const { return frame->menuBar->IsEnabled(id); }
    std::string accelerator(int id) const {
        // GetAccel returns a newly allocated entry that the caller owns, or null when the item has
        // no accelerator; the unique_ptr frees it, and null gives an empty string.
        const std::unique_ptr<wxAcceleratorEntry> entry(frame->menuBar->FindItem(id)->GetAccel());
        return entry ? entry->ToString().ToStdString() : std::string();
    }
    void key(int code) {
        // A char-hook event on the frame, so the frame handles the key whatever window has the
        // focus.
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = code;
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    // Places a tank on the first empty sand cell in view; returns the cell.
    uint16_t placeTank() {
        // This tool id gives the tank that the press below places.
        command(cFrameHalvex::ID_TOOLBAR_UNITS + 9);
        const uint16_t cell = emptySandCell();
        // A zero cell means no empty sand cell was found in view; the EXPECT reports it, but the
        // press still goes ahead.
        EXPECT_NE(cell, 0);
        // cellPoint turns a column and row into a panel pixel, with the cell number split as
        // row*64 + column.
        const wxPoint at = cellPoint(cell % 64, cell / 64);
        mouse(wxEVT_LEFT_DOWN, at.x, at.y);
        EXPECT_NE(document().grid()[cell].occupant, nullptr);
        return cell;
    }
    size_t unitCount(const cScenario& scenario) const {
        size_t count = 0;
        for (int house = 0; house < cScenario::houseCount; ++house)
            count += scenario.house(house).units.size();
        return count;
    }
    std::string fileText(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(HistoryFilesTest, PlacedObjectsAreUndoneAndRedoneAndSavedAsTheyStand)
{
    ASSERT_TRUE(startEditor());
    EXPECT_EQ(title(), "SCENA001.INI - Halvex (Demo data)");
    EXPECT_FALSE(enabled(cFrameHalvex::ID_UNDO));
    EXPECT_EQ(label(cFrameHalvex::ID_UNDO), "Undo");
    const size_t before = unitCount(document());
    // Three tanks, each its own Place step in the history.
    const uint16_t cells[] = {placeTank(), placeTank(), placeTank()};
    EXPECT_EQ(title(), "SCENA001.INI* - Halvex (Demo data)");
    const std::string undoLabel = label(cFrameHalvex::ID_UNDO);
    // rfind at position 0 checks that the label starts with Undo Place.
    EXPECT_EQ(undoLabel.rfind("Undo Place ", 0), 0u) << undoLabel;

    command(cFrameHalvex::ID_UNDO);
    command(cFrameHalvex::ID_UNDO);
    // substr(5) drops "Undo" and its space, so Redo carries the same step name.
    EXPECT_EQ(label(cFrameHalvex::ID_REDO), "Redo " + undoLabel.substr(5));
    command(cFrameHalvex::ID_REDO);
    // Two undos and one redo leave two of the three tanks.
    EXPECT_EQ(unitCount(document()), before + 2);

    const std::string target = (temp().path() / "PLACED.INI").string();
    chosenFiles.push_back(target);
    command(cFrameHalvex::ID_SAVE);
    EXPECT_EQ(fileDialogTitles.size(), 1u) << "a scenario from the archive asks for a name";
    EXPECT_EQ(title(), "PLACED.INI - Halvex (Demo data)");

    // Reloading the file with the loader, apart from the session, shows it holds the first two
    // tanks and not the undone third.
    const cLoadedScenario reloaded = editor->game().loader().load({cScenarioSource::Kind::IniFile, target});
    EXPECT_EQ(unitCount(*reloaded.scenario), before + 2);
    EXPECT_NE(reloaded.scenario->grid()[cells[0]].occupant, nullptr);
    EXPECT_NE(reloaded.scenario->grid()[cells[1]].occupant, nullptr);
    EXPECT_EQ(reloaded.scenario->grid()[cells[2]].occupant, nullptr);
}

// One "Done" is one step; undoing back to the saved state clears the mark.
TEST_F(HistoryFilesTest, TeamsDoneIsOneStepAndUndoBackClearsTheMark)
{
    ASSERT_TRUE(startEditor());
    const size_t teams = document().teams.size();
    ASSERT_GT(teams, 1u);
    // The driver clears the teams list and presses Done as a user would; the dialog's whole change
    // becomes one history step named Teams.
    dialogDriver = [](wxWindow& window) {
        auto& dialog = dynamic_cast<cDialogTeams&>(window);
        dialog.list->DeleteAllItems();
        wxCommandEvent done(wxEVT_BUTTON, dialog.mButtonDone->GetId());
        done.SetEventObject(dialog.mButtonDone);
        dialog.mButtonDone->GetEventHandler()->ProcessEvent(done);
    };
    command(cFrameHalvex::ID_TEAMS);
    EXPECT_TRUE(document().teams.empty());
    EXPECT_EQ(label(cFrameHalvex::ID_UNDO), "Undo Teams");
    EXPECT_NE(title().find('*'), std::string::npos);

    // Undoing back to the saved state clears the modified flag and the title's star; with no
    // earlier step, Undo is disabled.
    command(cFrameHalvex::ID_UNDO);
    EXPECT_EQ(document().teams.size(), teams);
    EXPECT_FALSE(document().modified());
    EXPECT_EQ(title().find('*'), std::string::npos);
    EXPECT_EQ(label(cFrameHalvex::ID_REDO), "Redo Teams");
    EXPECT_FALSE(enabled(cFrameHalvex::ID_UNDO));
}

// "halvex FILE" opens the file; Ctrl+S writes it back where it came from.
TEST_F(HistoryFilesTest, AFileOpenedIsSavedBackInPlace)
{
    ASSERT_TRUE(startEditor());
    // The demo's second scenario text is written to a temp file and opened directly, with no
    // dialog.
    const std::string path = temp().write("scenx022.ini", DemoDataSet::scenarioText(DemoDataSet::scenarioNames[1]));
    ASSERT_TRUE(frame->openFile(path));
    EXPECT_EQ(title(), "scenx022.ini - Halvex (Demo data)");
    const std::string original = fileText(path);
    EXPECT_EQ(accelerator(cFrameHalvex::ID_SAVE), "Ctrl+S");
    session().apply(cSetBasics{4321});
    // A file opened from disk saves back to its own path without a dialog, and TimeOut=4321 in the
    // text shows the edit reached the file.
    command(cFrameHalvex::ID_SAVE);
    EXPECT_TRUE(fileDialogTitles.empty()) << "no name is asked for";
    EXPECT_NE(fileText(path), original);
    EXPECT_NE(fileText(path).find("TimeOut=4321"), std::string::npos);
    EXPECT_EQ(title(), "scenx022.ini - Halvex (Demo data)");

    const wxFileHistory& recent = *frame->recentFiles;
    ASSERT_GE(recent.GetCount(), 1u);
    EXPECT_NE(recent.GetHistoryFile(0).ToStdString().find("scenx022.ini"), std::string::npos);
}

TEST_F(HistoryFilesTest, APictureOpenedAsAScenarioChangesNothingAndSaysWhy)
{
    ASSERT_TRUE(startEditor());
    // Seed and title are kept to show that the refused open left the scenario as it was.
    const int seed = document().seed;
    const std::string shownTitle = title();
    const std::string path = temp().write("map.png", kPngStart);
    EXPECT_FALSE(frame->openFile(path));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("map.png"), std::string::npos);
    EXPECT_NE(messages[0].text.find("binary"), std::string::npos) << messages[0].text;
    EXPECT_EQ(document().seed, seed);
    EXPECT_EQ(title(), shownTitle);
}

TEST_F(HistoryFilesTest, LoadWarningsAreListedInAResizableDialogThatFitsTheScreen)
{
    ASSERT_TRUE(startEditor());
    // 400 units of the unknown type Nothing, each giving one warning line.
    std::string text = "[MAP]\r\nSeed=5\r\n[UNITS]\r\n";
    for (int unit = 0; unit < 400; ++unit)
        text += "ID" + std::to_string(unit) + "=Atreides,Nothing,256,1300,0,Guard\r\n";
    const std::string path = temp().write("MANY.INI", text);
    size_t listed = 0;
    std::string copied;
    // Checks the warnings dialog while it is up: it lists all 400 lines, fits display 0's client
    // area, can be resized and has a Copy button.
    dialogDriver = [&](wxWindow& window) {
        auto& dialog = dynamic_cast<cDialogLoadWarnings&>(window);
        listed = dialog.list->GetCount();
        copied = dialog.text();
        const wxRect screen = wxDisplay(0u).GetClientArea();
        EXPECT_LE(dialog.GetSize().y, screen.height);
        EXPECT_LE(dialog.GetSize().x, screen.width);
        EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
        EXPECT_NE(dialog.FindWindow(wxID_COPY), nullptr);
    };
    ASSERT_TRUE(frame->openFile(path));
    EXPECT_EQ(listed, 400u);
    EXPECT_NE(copied.find("Nothing"), std::string::npos);
    // The warnings go to that dialog, not to a message box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(HistoryFilesTest, EverydayKeys)
{
    ASSERT_TRUE(startEditor());
    command(cFrameHalvex::ID_TOOLBAR_UNITS + 9);
    ASSERT_NE(session().pending(), nullptr);
    key(WXK_ESCAPE);
    EXPECT_EQ(session().pending(), nullptr);

    const unsigned zoom = panel->zoom;
    key('+');
    EXPECT_EQ(panel->zoom, zoom + 1);
    // Zoom moves by one per key and is held between 1 and 4: five more presses past the first stay
    // at 4, and five minus presses reach 1.
    for (int press = 0; press < 5; ++press)
        key('+');
    EXPECT_EQ(panel->zoom, 4u);
    for (int press = 0; press < 5; ++press)
        key('-');
    EXPECT_EQ(panel->zoom, 1u);

    command(cFrameHalvex::ID_KEYS);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("Ctrl+Z"), std::string::npos);
    EXPECT_EQ(accelerator(cFrameHalvex::ID_KEYS), "F1");
}

TEST_F(HistoryFilesTest, CommandLineNamesTheDataFolderAndAFile)
{
    using Parsed = std::optional<cEditorArguments>;
    // The data folder follows --data as the next argument or after an equals sign; one bare
    // argument is the scenario file.
    const Parsed both = cEditorArguments::parse({"--data", "/games/dune", "SCEN.INI"});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->dataFolder, "/games/dune");
    EXPECT_EQ(both->scenarioFile, "SCEN.INI");
    // After -- an argument starting with a dash is taken as the file.
    const Parsed joined = cEditorArguments::parse({"--data=/x", "--", "-odd.ini"});
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->dataFolder, "/x");
    EXPECT_EQ(joined->scenarioFile, "-odd.ini");
    // An unknown option, two files or --data without a value give no arguments at all.
    EXPECT_FALSE(cEditorArguments::parse({"--verbose"}));
    EXPECT_FALSE(cEditorArguments::parse({"a.ini", "b.ini"}));
    EXPECT_FALSE(cEditorArguments::parse({"--data"}));
}

// The data folder is looked for in order, remembered once it worked, and
// asked for (naming the files needed) when no folder holds the game.
TEST_F(HistoryFilesTest, TheGameFolderIsFoundRememberedOrAskedFor)
{
    // A given folder is the only candidate; without one, data is tried before the remembered
    // folder.
    EXPECT_EQ(cGameFolderSearch::candidates(std::string("given"), "old"), std::vector<std::string>{"given"});
    EXPECT_EQ(cGameFolderSearch::candidates(std::nullopt, "old"), (std::vector<std::string>{"data", "old"}));

    // start tries the folders in order; the first holds no game files, and the second, the
    // fixture's data folder, is then written under the config key.
    editor = cGameFolderSearch::start({(temp().path() / "nothing").string(), dataFolder().string()});
    ASSERT_NE(editor, nullptr);
    const wxString remembered = wxConfigBase::Get()->Read(cGameFolderSearch::configKey, wxString());
    EXPECT_NE(remembered.ToStdString().find("data"), std::string::npos);
    editor.reset();

    std::string asked;
    // Captures the text of the message dialog shown when no folder holds the game.
    dialogDriver = [&](wxWindow& window) {
        if (auto* question = dynamic_cast<wxMessageDialog*>(&window))
            asked = question->GetMessage().ToStdString();
    };
    // With only the empty folder, start gives null, and the question names the two game files
    // needed and the folder tried.
    EXPECT_EQ(cGameFolderSearch::start({(temp().path() / "nothing").string()}), nullptr);
    EXPECT_NE(asked.find("DUNE2.EXE"), std::string::npos);
    EXPECT_NE(asked.find("SCENARIO.PAK"), std::string::npos);
    EXPECT_NE(asked.find("nothing"), std::string::npos);
}

} // namespace
