/*
 * Drives the main editor frame through its menus, tool palette, minimap, Problems window and file
 * commands with synthetic wx events, then checks what the session, the document and the widgets
 * show. Each test starts the editor through the fixture. Before each command that needs them, it
 * queues chosenFiles for file dialogs, answers for yes/no questions and a dialogDriver for modal
 * windows, and messages collects what was shown. Two helpers read back the archive submenu labels
 * and a file's bytes for comparison.
 */
#include "edit/cDeleteObjects.h"
#include "ui/cToolPalette.h"
#include "edit/cSetBasics.h"
#include "fixtures/stageDocument.h"
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/GameFileBuilder.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "render/cScreenPlayfield.h"
#include "session/cSession.h"
#include "edit/cProblem.h"
#include "ui/cDialogLoadWarnings.h"
#include "ui/cDialogProblems.h"
#include "ui/cPanelMinimap.h"
#include "ui/cPanelSurface.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/statusbr.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/tglbtn.h>
#include <wx/weakref.h>

#include <fstream>
#include <map>

namespace {

using FrameTest = EditorFixture;

// The scenarios of the game archive menu, through its submenus (one for each house).
std::vector<std::string> pakMenuLabels(cFrameHalvex& frame)
{
    // Labels come out house by house in menu order, so the vector follows the submenus' order; it
    // is empty when the archive menu holds no house submenus.
    std::vector<std::string> labels;
    // FindItem searches the whole bar by id; the code relies on ID_FROM_PAK existing and holding a
    // submenu, since a null here would be dereferenced.
    wxMenu* menu = frame.menuBar->FindItem(cFrameHalvex::ID_FROM_PAK)->GetSubMenu();
    for (wxMenuItem* house : menu->GetMenuItems())
        for (wxMenuItem* item : house->GetSubMenu()->GetMenuItems())
            labels.push_back(item->GetItemLabelText().ToStdString());
    return labels;
}

std::string fileText(const std::filesystem::path& path)
{
    // Reads the whole file in binary so line endings come back unchanged; a missing file gives an
    // empty string, which lets a refused save be compared with what was there.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(FrameTest, MenusHaveTheirLabelsIdsAndStates)
{
    ASSERT_TRUE(startEditor());
    wxMenuBar& bar = *frame->menuBar;
    // Exactly six menus, checked by position against the titles below, which keep their mnemonic
    // ampersands.
    ASSERT_EQ(bar.GetMenuCount(), 6u);
    const char* titles[] = {"&File", "&Edit", "&House", "&Scenario", "&View", "He&lp"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(bar.GetMenuLabel(i), titles[i]);
    // Pairs of command id and label; GetItemLabelText strips mnemonics and accelerators, so the
    // labels are plain text, and each item must exist and be enabled at start-up.
    const std::pair<int, const char*> items[] = {
        {1005, "New Scenario..."}, {7000, "Open..."}, {1007, "Save"}, {7010, "Save As..."},
        {7005, "Load Scenario PAK..."}, {1006, "Quit"}, {4006, "Harkonnen"}, {4011, "Mercenary"},
        {4003, "Basics..."}, {4017, "Choam..."}, {4016, "Houses..."}, {4015, "Reinforcements..."}, {4014, "Teams..."},
        {7003, "Show Minimap"}, {7006, "Set Starting View Here"}, {7015, "Problems..."}, {7007, "Export Picture..."}, {7011, "Keys"},
        {7004, "About"}};
    for (const auto& [id, label] : items) {
        wxMenuItem* item = bar.FindItem(id);
        // ASSERT ends the test at the first missing id, since the next lines would dereference the
        // null item.
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->GetItemLabelText(), label);
        EXPECT_TRUE(item->IsEnabled()) << label;
    }
    // Right after start-up the Harkonnen item 4006 and Show Minimap are both checked.
    EXPECT_TRUE(bar.IsChecked(4006));
    EXPECT_TRUE(bar.IsChecked(7003));
    EXPECT_EQ(frame->GetName(), "frame");
    // The file dialogs wait for their first use.
    EXPECT_EQ(frame->dialogOpen, nullptr);
    EXPECT_EQ(frame->dialogSave, nullptr);
}

std::map<int, wxBitmapToggleButton*> paletteTools(cFrameHalvex& frame)
{
    // Keys the palette's toggle buttons by window id; other children are skipped, and a second
    // button with the same id would replace the first.
    std::map<int, wxBitmapToggleButton*> tools;
    for (wxWindow* child : frame.toolPalette->GetChildren())
        if (auto* button = dynamic_cast<wxBitmapToggleButton*>(child))
            tools[button->GetId()] = button;
    return tools;
}

// Every tool is in reach without scrolling at the default size, named in its
// tooltip, and shows whether it is the chosen one.
TEST_F(FrameTest, PaletteShowsEveryToolAtTheDefaultSize)
{
    ASSERT_TRUE(startEditor());
    EXPECT_EQ(frame->GetSize(), wxSize(756, 550));
    // Layout runs on the frame and the side panel so every button has its final rectangle before
    // it is compared with the palette's client area.
    frame->Layout();
    frame->sidePanel->Layout();
    std::map<int, wxBitmapToggleButton*> tools = paletteTools(*frame);
    // 41 toggle buttons in all; the lookups below go by id.
    ASSERT_EQ(tools.size(), 41u);
    EXPECT_EQ(tools[cToolPalette::firstBrush + 1]->GetToolTipText(), "Spice Bloom brush (Ctrl+drag erases)");
    EXPECT_EQ(tools[3000 + 17]->GetToolTipText(), "Yard");
    EXPECT_EQ(tools[3040 + 9]->GetToolTipText(), "Tank");
    EXPECT_EQ(tools[3065]->GetToolTipText(), "Worm");
    // Indexing the map at an absent id would insert a null entry, so count is used to show no tool
    // has id 3040 + 18.
    EXPECT_EQ(tools.count(3040 + 18), 0u);
    // The visible area in the palette's own coordinates; a button whose rect falls outside it
    // would need scrolling.
    const wxRect shown(wxPoint(0, 0), frame->toolPalette->GetClientSize());
    for (const auto& [id, button] : tools)
        EXPECT_TRUE(shown.Contains(button->GetRect())) << button->GetToolTipText() << " is out of reach";

    // A toggle event sent as the Tank button would send it, with the event object set so the
    // handler can tell which button was pressed.
    wxCommandEvent picked(wxEVT_TOGGLEBUTTON, 3040 + 9);
    picked.SetEventObject(tools[3040 + 9]);
    frame->GetEventHandler()->ProcessEvent(picked);
    ASSERT_NE(session().pending(), nullptr);
    EXPECT_TRUE(tools[3040 + 9]->GetValue());
    // Dropping the pending object in the session un-presses the button, so the palette follows the
    // session and not only its own clicks.
    session().dropPending();
    EXPECT_FALSE(tools[3040 + 9]->GetValue());
}

// The minimap lives in the side panel rather than in its own window, and the View menu toggles it.
TEST_F(FrameTest, MinimapIsDockedAndCanBeHiddenAndShown)
{
    ASSERT_TRUE(startEditor());
    EXPECT_EQ(frame->panelMinimap->GetParent(), frame->sidePanel);
    EXPECT_TRUE(frame->panelMinimap->IsShown());
    // The handler reads the new check state from the event's integer, so 0 hides the minimap and 1
    // shows it; the menu's check mark follows.
    wxCommandEvent hide(wxEVT_MENU, cFrameHalvex::ID_SHOW_MINIMAP);
    hide.SetInt(0);
    frame->GetEventHandler()->ProcessEvent(hide);
    EXPECT_FALSE(frame->panelMinimap->IsShown());
    EXPECT_FALSE(frame->menuBar->IsChecked(cFrameHalvex::ID_SHOW_MINIMAP));
    wxCommandEvent show(wxEVT_MENU, cFrameHalvex::ID_SHOW_MINIMAP);
    show.SetInt(1);
    frame->GetEventHandler()->ProcessEvent(show);
    EXPECT_TRUE(frame->panelMinimap->IsShown());
}

// The problems follow every edit in the status bar and the Problems window; a
// row leads to its object: selected, and its cell in view.
TEST_F(FrameTest, ProblemsWindowFollowsEditsAndLeadsToTheObject)
{
    ASSERT_TRUE(startEditor());
    // Returns the list rows whose column 1, the rule name, equals rule, in row order.
    const auto problemRows = [&](const std::string& rule) {
        std::vector<long> rows;
        for (long row = 0; row < frame->problemsWindow->list->GetItemCount(); ++row)
            if (frame->problemsWindow->list->GetItemText(row, 1) == rule)
                rows.push_back(row);
        return rows;
    };
    // The first Problems command creates the window; the freshly started scenario has no overlap
    // row.
    command(cFrameHalvex::ID_PROBLEMS);
    ASSERT_NE(frame->problemsWindow, nullptr);
    EXPECT_TRUE(frame->problemsWindow->IsShown());
    EXPECT_TRUE(problemRows("overlap").empty());

    // Starts at column 45, row 45 (cell 2925, since cells run row*64 + column) and steps left
    // until a cell holds no object, so the two units below share an empty cell.
    uint16_t cell = 45 * 64 + 45;
    while (!document().objectsAt(cell).empty())
        --cell;
    // Two units of houses 0 and 1 on one cell, staged into the document rather than placed with a
    // tool.
    fixtures::stageDocument(session(), [&](cScenario& s) {
        s.house(0).addUnit(0, 256, cell, 0, 0);
        s.house(1).addUnit(1, 256, cell, 0, 0);
    });
    // Status bar field 2 counts the problems, and the overlap counts as one error.
    EXPECT_NE(frame->GetStatusBar()->GetStatusText(2).Find("1 error"), wxNOT_FOUND);
    const std::vector<long> rows = problemRows("overlap");
    ASSERT_EQ(rows.size(), 1u);
    // Column 2 of the row names the cell number.
    EXPECT_EQ(frame->problemsWindow->list->GetItemText(rows[0], 2), std::to_string(cell));

    // showRow selects the row's object and brings its cell into view.
    frame->problemsWindow->showRow(rows[0]);
    ASSERT_NE(session().selectedObject(), nullptr);
    EXPECT_EQ(session().selectedObject()->position, cell);
    EXPECT_EQ(session().selectedObject()->owner, &document().house(1)) << "the later unit, which the game drops";
    // The cell's column and row must lie from the view origin up to, but not including, the last
    // of viewColumns and viewRows.
    const int column = cell % 64, row = cell / 64;
    EXPECT_GE(column, playfield().viewX);
    EXPECT_LT(column, playfield().viewX + session().viewColumns - 1);
    EXPECT_GE(row, playfield().viewY);
    EXPECT_LT(row, playfield().viewY + session().viewRows - 1);

    // Deleting the selected unit leaves one unit on the cell, and the overlap row goes away with
    // the next check.
    session().apply(cDeleteObjects{session().selection()});
    EXPECT_TRUE(problemRows("overlap").empty());
}

// The Problems window checks for the engine and mission chosen in it, and
// makes a row's fix as a step Undo takes back.
TEST_F(FrameTest, ProblemsWindowChoosesTheEngineAndFixes)
{
    ASSERT_TRUE(startEditor());
    command(cFrameHalvex::ID_PROBLEMS);
    cDialogProblems& window = *frame->problemsWindow;
    fixtures::stageDocument(session(), [&](cScenario& s) {
        // Map scale 1 with a unit at cell 100 (row 1, column 36) is what gives the mission-5 error
        // row found below.
        s.mapScale = 1;
        s.house(0).addUnit(0, 256, 100, 0, 0);
    });
    // SetSelection sends no wxEVT_CHOICE, so the helper sends the event itself to reach the
    // window's handler.
    const auto choose = [](wxChoice* choice, int item) {
        choice->SetSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(event);
    };
    choose(window.targetChoice, 2);
    choose(window.missionChoice, 5);
    EXPECT_EQ(session().checkTarget().engine.name(), std::string("OpenDUNE"));
    EXPECT_EQ(session().checkTarget().mission, 5);
    EXPECT_NE(window.heading->GetLabel().Find("for OpenDUNE"), wxNOT_FOUND);
    // Column 3 holds the message; the last matching row wins, and -1 means no row matched.
    long row = -1;
    for (long r = 0; r < window.list->GetItemCount(); ++r)
        if (window.list->GetItemText(r, 3).Find("OpenDUNE removes it at mission 5") != wxNOT_FOUND)
            row = r;
    ASSERT_NE(row, -1);
    EXPECT_EQ(window.list->GetItemText(row, 0), "error");

    // Counts the rows whose message contains text, so the test can see a problem vanish after the
    // fix and come back after Undo.
    const auto rowsSaying = [&](const wxString& text) {
        int count = 0;
        for (long r = 0; r < window.list->GetItemCount(); ++r)
            count += window.list->GetItemText(r, 3).Find(text) != wxNOT_FOUND;
        return count;
    };
    // fixRow applies the fix through the session's history, which names the step and lets one Undo
    // take it back.
    window.fixRow(row);
    EXPECT_EQ(session().history().undoName(), "Move Lifter");
    EXPECT_EQ(rowsSaying("lies outside the play area"), 0);
    session().undo();
    EXPECT_EQ(rowsSaying("OpenDUNE removes it at mission 5"), 1);
}

// The exported picture is the one halvex-cli renders: the play area at the zoom.
TEST_F(FrameTest, ExportPictureWritesThePlayAreaAtTheZoom)
{
    ASSERT_TRUE(startEditor());
    // Zoom 3 at view origin 0, 0; the export must use this zoom.
    panel->viewUpdate(3, 0, 0);
    const std::filesystem::path path = temp().path() / "map.png";
    chosenFiles.push_back(wxString(path.string()));
    command(cFrameHalvex::ID_EXPORT_PICTURE);
    const std::string written = fileText(path);
    // At least 24 bytes are needed because the height is read from bytes 20 to 23.
    ASSERT_GT(written.size(), 24u);
    EXPECT_EQ(written.substr(1, 3), "PNG");
    // Reads a 32-bit big-endian value, the byte order PNG uses; the uint8_t casts keep signed
    // chars from spreading sign bits into the result.
    const auto bigEndian = [&](size_t at) {
        return (uint32_t(uint8_t(written[at])) << 24) | (uint32_t(uint8_t(written[at + 1])) << 16) |
               (uint32_t(uint8_t(written[at + 2])) << 8) | uint32_t(uint8_t(written[at + 3]));
    };
    const auto& area = playfield().playArea();
    // The PNG header holds the width at byte 16 and the height at byte 20; each must be cells
    // times 16 pixels times the zoom of 3, so 40 cells would give 1920.
    EXPECT_EQ(bigEndian(16), uint32_t(area.width * 16 * 3));
    EXPECT_EQ(bigEndian(20), uint32_t(area.height * 16 * 3));
}

TEST_F(FrameTest, FromPakListsTheArchivesScenariosAndLoadsThem)
{
    ASSERT_TRUE(startEditor());
    // The demo archive's three scenarios, in lower case under their house submenus.
    EXPECT_EQ(pakMenuLabels(*frame), (std::vector<std::string>{"scena001.ini", "scena002.ini", "scenh001.ini"}));
    command(6001);
    EXPECT_EQ(document().seed, 123);
    EXPECT_TRUE(messages.empty());
}

TEST_F(FrameTest, LoadScenarioPakReplacesTheList)
{
    ASSERT_TRUE(startEditor());
    // The open dialog's filter is kept to show later that loading an archive leaves it unchanged.
    const wxString scenarioFilter = frame->openDialog().GetWildcard();
    EXPECT_NE(scenarioFilter.find("*.[iI][nN][iI]"), wxString::npos) << "*.ini in any letter case";
    EXPECT_NE(scenarioFilter.find("Amiga scenarios"), wxString::npos);
    EXPECT_NE(scenarioFilter.find("All files"), wxString::npos);
    // An archive with a text file and one scenario whose INI only sets Seed=7; only the INI entry
    // may reach the menu.
    const std::string otherPak = temp().write(
        "other.pak", GameFileBuilder::pak({{"README.TXT", {'x'}},
                                           {"MYSCEN1.INI", std::vector<uint8_t>(
                                                               {'[', 'M', 'A', 'P', ']', '\n', 'S', 'e', 'e', 'd',
                                                                '=', '7', '\n'})}}));
    // An empty path answers the file dialog like a cancel, so the list of three stays.
    chosenFiles.push_back("");
    command(cFrameHalvex::ID_LOAD_PAK);
    EXPECT_EQ(pakMenuLabels(*frame).size(), 3u);
    EXPECT_EQ(frame->openDialog().GetWildcard(), scenarioFilter);

    // A file that is not an archive gives one message naming it and leaves the list as it was.
    chosenFiles.push_back(temp().write("notes.txt", std::string("not an archive")));
    command(cFrameHalvex::ID_LOAD_PAK);
    EXPECT_EQ(pakMenuLabels(*frame).size(), 3u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("notes.txt"), std::string::npos);

    chosenFiles.push_back(otherPak);
    command(cFrameHalvex::ID_LOAD_PAK);
    // The new archive's list replaces the old one, with the name in lower case and README.TXT left
    // out.
    EXPECT_EQ(pakMenuLabels(*frame), (std::vector<std::string>{"myscen1.ini"}));
    EXPECT_EQ(frame->openDialog().GetWildcard(), scenarioFilter);
    // The first archive item now loads the built INI, hence seed 7.
    command(6000);
    EXPECT_EQ(document().seed, 7);

    // An archive without scenarios empties the list instead of keeping the old one.
    const std::string noScenarios = temp().write("none.pak", GameFileBuilder::pak({{"README.TXT", {'x'}}}));
    chosenFiles.push_back(noScenarios);
    command(cFrameHalvex::ID_LOAD_PAK);
    EXPECT_TRUE(pakMenuLabels(*frame).empty());
}

TEST_F(FrameTest, PickedObjectsBelongToTheChosenHouse)
{
    ASSERT_TRUE(startEditor());
    command(4008); // Ordos
    EXPECT_EQ(session().house(), 2);
    EXPECT_TRUE(frame->menuBar->IsChecked(4008));
    EXPECT_FALSE(frame->menuBar->IsChecked(4006));
    // The pending unit takes the house chosen just before as its owner.
    command(3040 + 9);
    ASSERT_NE(session().pending(), nullptr);
    EXPECT_TRUE(session().pending()->isUnit());
    EXPECT_EQ(session().pending()->owner->index, 2);
    EXPECT_EQ(session().pending()->typeIndex, 9);

    // Choosing another house while a unit waits hands the waiting unit over.
    command(4011);
    ASSERT_NE(session().pending(), nullptr);
    EXPECT_EQ(session().pending()->owner->index, 5);
    EXPECT_EQ(session().pending()->typeIndex, 9);
    // The Yard tool replaces the pending unit with a pending structure that keeps owner 5.
    command(3000 + 17);
    EXPECT_TRUE(session().pending()->isStructure());
    EXPECT_EQ(session().pending()->owner->index, 5);
    EXPECT_EQ(session().pending()->position, 0xFFFF);
}

TEST_F(FrameTest, SaveAsksBeforeReplacingAndReloadsEqual)
{
    ASSERT_TRUE(startEditor());
    // The start-up scenario came from the archive, so Save asks for a path, and the queued target
    // answers it.
    const std::filesystem::path target = temp().path() / "SCENA001.INI";
    chosenFiles.push_back(wxString(target.string()));
    command(cFrameHalvex::ID_SAVE);
    ASSERT_TRUE(std::filesystem::exists(target));
    EXPECT_TRUE(messages.empty());
    const std::string saved = fileText(target);

    // cSetBasics{99} sets TimeOut to 99, as the reload below shows, and marks the document
    // modified.
    session().apply(cSetBasics{99});
    chosenFiles.push_back(wxString(target.string()));
    // wxNO to the replace question leaves the file byte for byte as it was and the document still
    // modified.
    answers.push_back(wxNO);
    command(cFrameHalvex::ID_SAVE_AS);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("already exists"), std::string::npos);
    EXPECT_EQ(fileText(target), saved);
    EXPECT_TRUE(document().modified());

    chosenFiles.push_back(wxString(target.string()));
    answers.push_back(wxYES);
    command(cFrameHalvex::ID_SAVE_AS);
    EXPECT_NE(fileText(target), saved);
    EXPECT_FALSE(document().modified());

    chosenFiles.push_back(wxString(target.string()));
    // Reading the saved file back gives the edited TimeOut and the unchanged seed 1000.
    command(cFrameHalvex::ID_FROM_INI);
    EXPECT_EQ(document().timeOut, 99);
    EXPECT_EQ(document().seed, 1000);
    EXPECT_EQ(fileDialogTitles.back(), "Open Scenario");
}

TEST_F(FrameTest, FailuresAreShownWithTheirReason)
{
    ASSERT_TRUE(startEditor());
    // A path that does not exist makes the load fail with a message naming the file, and the
    // current scenario is kept.
    chosenFiles.push_back(wxString((temp().path() / "missing.ini").string()));
    command(cFrameHalvex::ID_FROM_INI);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("missing.ini"), std::string::npos);
    EXPECT_EQ(document().seed, 1000); // the scenario stayed

    messages.clear();
    // A path through folders that do not exist makes Save fail with a message saying so.
    chosenFiles.push_back(wxString((temp().path() / "no" / "such" / "dir" / "x.ini").string()));
    command(cFrameHalvex::ID_SAVE);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("Could not save"), std::string::npos);
}

TEST_F(FrameTest, LoadWarningsAreShownAfterTheLoad)
{
    ASSERT_TRUE(startEditor());
    // One unit of the unknown type Nothing loads with a warning, while the seed still applies.
    const std::string file =
        temp().write("SCENX001.INI", "[MAP]\r\nSeed=5\r\n[UNITS]\r\nID000=Atreides,Nothing,256,1300,0,Guard\r\n");
    chosenFiles.push_back(file);
    std::string shown;
    // dialogDriver receives the warnings dialog while it is shown; the reference cast throws
    // std::bad_cast if another window comes first.
    dialogDriver = [&shown](wxWindow& window) { shown = dynamic_cast<cDialogLoadWarnings&>(window).text(); };
    command(cFrameHalvex::ID_FROM_INI);
    EXPECT_EQ(document().seed, 5);
    EXPECT_NE(shown.find("Nothing"), std::string::npos);
}

TEST_F(FrameTest, UnsavedChangesAreAskedForBeforeTheyAreLost)
{
    ASSERT_TRUE(startEditor());
    // The weak reference turns null when the frame is destroyed, which is how the end of the test
    // sees it gone.
    wxWeakRef<cFrameHalvex> window(frame);
    session().apply(cSetBasics{5});

    // Cancel stops the load: the seed stays 1000 and the question counts as one message.
    answers.push_back(wxCANCEL);
    command(6001);
    EXPECT_EQ(document().seed, 1000);
    EXPECT_EQ(messages.size(), 1u);

    answers.push_back(wxCANCEL);
    command(cFrameHalvex::ID_QUIT);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(messages.size(), 2u);

    // Save, then the load goes on.
    const std::filesystem::path target = temp().path() / "kept.ini";
    // Yes saves first; the scenario came from the archive, so the queued path answers the save
    // dialog, and then the load goes on to seed 123.
    answers.push_back(wxYES);
    chosenFiles.push_back(wxString(target.string()));
    command(6001);
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(document().seed, 123);

    session().apply(cSetBasics{6});
    answers.push_back(wxNO);
    command(cFrameHalvex::ID_QUIT);
    // wxWidgets deletes closed top-level windows during idle processing, so idle runs before the
    // weak reference is checked.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(window); // the frame is gone
    // Cleared so the fixture does not touch the destroyed frame.
    frame = nullptr;
}

TEST_F(FrameTest, AboutNamesTheProgram)
{
    ASSERT_TRUE(startEditor());
    command(cFrameHalvex::ID_ABOUT);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "About");
    EXPECT_NE(messages[0].text.find("Halvex"), std::string::npos);
}

} // namespace
