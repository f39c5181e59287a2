/*
 * Tests the editor's modal dialogs by installing a driver that runs on the next dialog of a given
 * type. The driver sets its controls and sends the button, close, list and selection events a user
 * would cause, and the scenario is checked after the command returns. DialogsTest works on the
 * demo scenario the editor starts with; DialogsGameDataTest opens scenarios from the game's
 * archive and skips when no game data is configured. Single-row editors opened from inside the
 * Teams and Reinforcements dialogs go to nestedDriver, which stays set until a test clears it.
 * iniText renders the open document, so whole files can be compared before and after an edit.
 */
#include "edit/cSetBasics.h"
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "render/cScreenPlayfield.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "io/cScenarioIniWriter.h"
#include "model/cHouse.h"
#include "model/cMapCell.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cTeam.h"
#include "edit/shownListKey.h"
#include "ui/cDialogBasics.h"
#include "ui/cDialogChoam.h"
#include "ui/cDialogHouses.h"
#include "ui/cDialogNewScenario.h"
#include "ui/cDialogReinforcement.h"
#include "ui/cDialogReinforcements.h"
#include "ui/cDialogTeam.h"
#include "ui/cDialogTeams.h"
#include "ui/cUserPrompts.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

namespace {

class DialogsTest : public EditorFixture {
protected:
    static void press(wxButton* button)
    {
        // The event a click would send goes straight to the button's handler, so the dialog's
        // button code runs without a real click.
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    static void closeBox(wxWindow& dialog)
    {
        wxCloseEvent event(wxEVT_CLOSE_WINDOW, dialog.GetId());
        event.SetEventObject(&dialog);
        // SetCanVeto(true) lets the dialog's close handler refuse the close, as it could for a
        // click on the close box.
        event.SetCanVeto(true);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    static void activate(wxListCtrl* list, long row)
    {
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        // The row index is set directly because nothing else in the event names the item.
        event.m_itemIndex = row;
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }
    static void selectHouse(wxListBox* list, int index)
    {
        // SetSelection alone sends no event, so the list box event follows with the same index,
        // letting the dialog change the house it shows.
        list->SetSelection(index);
        wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
        event.SetInt(index);
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }
    // The row's texts, after its key in a list that shows keys.
    static std::vector<std::string> row(wxListCtrl* list, long index)
    {
        wxListItem first;
        first.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(0, first);
        std::vector<std::string> texts;
        // Column 0 is skipped when its header reads "Key"; a list without a key column gives every
        // column.
        for (int column = first.GetText() == "Key" ? 1 : 0; column < list->GetColumnCount(); ++column)
            texts.push_back(list->GetItemText(index, column).ToStdString());
        return texts;
    }
    // Runs `drive` on the next modal dialog of type T (nested ones through `nested`).
    template <class T>
    void whenShown(std::function<void(T&)> drive)
    {
        // Replaces any earlier driver. Only a dialog of type T gets drive; any other modal dialog,
        // such as an editor opened from inside it, goes to nestedDriver when one is set and is
        // otherwise left alone.
        dialogDriver = [this, drive](wxWindow& window) {
            if (auto* dialog = dynamic_cast<T*>(&window)) {
                drive(*dialog);
                return;
            }
            if (nestedDriver)
                nestedDriver(window);
        };
    }
    // Driver for modal dialogs that are not of type T; a test that sets it clears it itself.
    std::function<void(wxWindow&)> nestedDriver;

    cScenario& scenario() { return document(); }
    // The INI text the writer makes from the open document and the session's source text; tests
    // compare it before and after edits.
    std::string iniText() { return cScenarioIniWriter(editor->game().names()).text(document(), session().sourceText().get()); }
    cDialogNewScenario* openNewScenario()
    {
        // The New Scenario dialog stays shown after the command returns, so it is found by its
        // window name under the frame and not through dialogDriver.
        command(cFrameHalvex::ID_NEW_SCENARIO);
        return dynamic_cast<cDialogNewScenario*>(wxWindow::FindWindowByName("dialog", frame));
    }
};

TEST_F(DialogsTest, BasicsShowsAndStoresTheMissionSettings)
{
    ASSERT_TRUE(startEditor());
    scenario().mapScale = 2;
    // 0x31 sets bits 0, 4 and 5; check box i shows bit i, so box 0 is checked and box 1 is not.
    scenario().loseFlags = 0x31;
    whenShown<cDialogBasics>([](cDialogBasics& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Halvex - Scenario Basics");
        EXPECT_EQ(dialog.GetName(), "dialog");
        EXPECT_FALSE(dialog.scale0Button->GetValue());
        EXPECT_FALSE(dialog.scale1Button->GetValue());
        EXPECT_TRUE(dialog.mScale2->GetValue());
        EXPECT_TRUE(dialog.loseFlagList->IsChecked(0));
        EXPECT_FALSE(dialog.loseFlagList->IsChecked(1));
        EXPECT_EQ(dialog.mPictureWin->GetValue(), "WIN.WSA");
        dialog.timeOutEdit->SetValue("12");
        dialog.mPictureBrief->SetValue("NEW.WSA");
        // Check box 3 stands for the value 8; the expected 3 | 8 keeps the bits that were set and
        // adds it.
        dialog.winFlagList->Check(3, true);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_BASICS);
    EXPECT_EQ(scenario().timeOut, 12);
    // No scale button was touched, so the scale stays 2.
    EXPECT_EQ(scenario().mapScale, 2);
    EXPECT_EQ(scenario().loseFlags, 0x31) << "bits without a check box are kept";
    EXPECT_EQ(scenario().winFlags, 3 | 8);
    EXPECT_EQ(scenario().briefPicture, "NEW.WSA");
    EXPECT_TRUE(scenario().modified());
    // Scale 2 gives a play area 21 cells wide, matching the radio label "2: 21x21" checked in the
    // game data test.
    EXPECT_EQ(playfield().playArea().width, 21);
}

TEST_F(DialogsTest, BasicsCancelAndCloseBoxChangeNothing)
{
    ASSERT_TRUE(startEditor());
    // Two runs, each on a fresh dialog, so both ways out are checked and the scenario must be
    // untouched after either one.
    for (bool useCloseBox : {false, true}) {
        whenShown<cDialogBasics>([useCloseBox](cDialogBasics& dialog) {
            dialog.timeOutEdit->SetValue("777");
            dialog.scale0Button->SetValue(true);
            if (useCloseBox)
                closeBox(dialog);
            else
                press(dialog.mButtonCancel);
        });
        command(cFrameHalvex::ID_BASICS);
        // 0 and 1 are the demo's own timeout and scale.
        EXPECT_EQ(scenario().timeOut, 0);
        EXPECT_EQ(scenario().mapScale, 1);
        EXPECT_FALSE(scenario().modified());
    }
}

TEST_F(DialogsTest, HousesKeepSixteenBitValuesAndWriteEveryHouse)
{
    ASSERT_TRUE(startEditor());
    // 40000 fits in 16 bits only as an unsigned value; the dialog shows it signed, 40000 − 65536 =
    // −25536, and the house must still hold 40000 after Done.
    scenario().house(0).credits = 40000;
    // Brain text in mixed case on house 3, which is never selected, so it must survive exactly as
    // typed.
    scenario().house(3).brain = "hUmAn";
    whenShown<cDialogHouses>([this](cDialogHouses& dialog) {
        EXPECT_EQ(dialog.listBox->GetCount(), 6u);
        EXPECT_EQ(dialog.listBox->GetString(1), "Atreides");
        EXPECT_EQ(dialog.mEditCredits->GetValue(), "-25536");
        selectHouse(dialog.listBox, 1);
        EXPECT_EQ(dialog.mEditCredits->GetValue(), "1200");
        EXPECT_TRUE(dialog.mCheckHuman->GetValue());
        // 70000 is above 65535; moving to another house must refuse it with a message and keep
        // house 1 selected.
        dialog.mEditQuota->SetValue("70000");
        selectHouse(dialog.listBox, 4);
        ASSERT_EQ(messages.size(), 1u) << "a value beyond 16 bits is refused, not cut";
        EXPECT_NE(messages[0].text.find("Quota: 70000 is out of range"), std::string::npos);
        EXPECT_EQ(dialog.listBox->GetSelection(), 1);
        // After a valid quota the move to house 4 succeeds, and coming back to house 1 shows the
        // stored value.
        dialog.mEditQuota->SetValue("4464");
        selectHouse(dialog.listBox, 4);
        selectHouse(dialog.listBox, 1);
        EXPECT_EQ(dialog.mEditQuota->GetValue(), "4464");
        selectHouse(dialog.listBox, 5);
        // −1 wraps like the credits: −1 + 65536 = 65535, which is what the house stores.
        dialog.mEditMaxUnits->SetValue("-1");
        dialog.mCheckHuman->SetValue(true);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_HOUSES);
    EXPECT_EQ(scenario().house(0).credits, 40000);
    // Only house 5 was made human; house 0's brain stays CPU.
    EXPECT_EQ(scenario().house(0).brain, "CPU");
    EXPECT_EQ(scenario().house(1).quota, 4464);
    EXPECT_EQ(scenario().house(3).brain, "hUmAn") << "a house the user left alone keeps its text";
    EXPECT_EQ(scenario().house(5).maxUnit, 65535);
    EXPECT_EQ(scenario().house(5).brain, "Human");
    EXPECT_TRUE(scenario().modified());
}

TEST_F(DialogsTest, HousesCancelDiscardsEveryEdit)
{
    ASSERT_TRUE(startEditor());
    whenShown<cDialogHouses>([](cDialogHouses& dialog) {
        dialog.mEditCredits->SetValue("5");
        selectHouse(dialog.listBox, 2);
        press(dialog.mButtonCancel);
    });
    command(cFrameHalvex::ID_HOUSES);
    // 2000 and CPU are the demo's values for house 0; the 5 typed before moving to house 2 must
    // not reach the scenario.
    EXPECT_EQ(scenario().house(0).credits, 2000);
    EXPECT_EQ(scenario().house(0).brain, "CPU");
    EXPECT_FALSE(scenario().modified());
}

TEST_F(DialogsTest, ChoamRowsAreUnitTypesAndDoneKeepsTypeOrder)
{
    ASSERT_TRUE(startEditor());
    // The demo lists Tank (9), Buggy (7) and Quad (8), in that order.
    std::vector<wxString> typed = {"", "6", "0"};
    std::vector<wxString> shown;
    // Stands in for the text prompt: records the value each prompt opens with and hands back the
    // next typed answer.
    cUserPrompts::getText = [&](const wxString& message, const wxString& caption, const wxString& value, wxWindow*) {
        EXPECT_EQ(message, "Number of available units");
        EXPECT_EQ(caption, "Halvex - Choam Units");
        shown.push_back(value);
        const wxString text = typed.front();
        typed.erase(typed.begin());
        return text;
    };
    whenShown<cDialogChoam>([](cDialogChoam& dialog) {
        // One row per unit type in type index order, not one per CHOAM entry, so Lifter is row 0
        // and Tank row 9.
        ASSERT_EQ(dialog.stockList->GetItemCount(), 18);
        EXPECT_EQ(row(dialog.stockList, 9), (std::vector<std::string>{"Tank", "4"}));
        EXPECT_EQ(row(dialog.stockList, 0), (std::vector<std::string>{"Lifter", "0"}));
        activate(dialog.stockList, 9);  // cancelled: stays 4
        activate(dialog.stockList, 2);  // Soldier: 6
        activate(dialog.stockList, 8);  // Quad: 0, removed
        press(dialog.newButton);          // "New" does nothing
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_CHOAM);
    // Tank and Quad open at their stored counts; Soldier has no entry, so its prompt opens at 0.
    EXPECT_EQ(shown, (std::vector<wxString>{"4", "0", "2"})) << "the count opens at the row's value";
    // The rows left alone keep their entries and order; Soldier is added, Quad goes.
    EXPECT_EQ(scenario().choam, (std::vector<cChoamEntry>{{"Buggy", 3}, {"Tank", 4}, {"Soldier", 6}}));
    EXPECT_TRUE(scenario().modified());
}

TEST_F(DialogsTest, TeamsAreEditedAsRowsAndReplacedOnDone)
{
    ASSERT_TRUE(startEditor());
    int editorRuns = 0;
    // Runs once per team editor, and the run count picks its script. After the refused Done the
    // editor stays open, so the close box then cancels it.
    nestedDriver = [&editorRuns](wxWindow& window) {
        auto& editor = dynamic_cast<cDialogTeam&>(window);
        ++editorRuns;
        if (editorRuns == 1) { // "New", confirmed without a house: refused, then cancelled
            press(editor.mButtonDone);
            closeBox(editor);
        } else if (editorRuns == 2) { // "New" with every choice
            // A new team opens with a minimum of 6.
            EXPECT_EQ(editor.mTextMinUnits->GetValue(), "6");
            // House index 2, action 3 and unit type 3 show as Ordos, Kamikaze and Wheeled in the
            // new row below.
            editor.mChoiceHouse->SetSelection(2);
            editor.mChoiceAI->SetSelection(3);
            editor.mChoiceUnitType->SetSelection(3);
            editor.mTextMaxUnits->SetValue("9");
            press(editor.mButtonDone);
        } else { // edit of the first row: its texts are selected ignoring case
            EXPECT_EQ(editor.mChoiceHouse->GetStringSelection(), "Harkonnen");
            EXPECT_EQ(editor.mChoiceUnitType->GetStringSelection(), "Tracked");
            editor.mTextMinUnits->SetValue("1");
            press(editor.mButtonDone);
        }
    };
    whenShown<cDialogTeams>([this](cDialogTeams& dialog) {
        ASSERT_EQ(dialog.list->GetItemCount(), 2);
        EXPECT_EQ(row(dialog.list, 0),
                  (std::vector<std::string>{"Harkonnen", "Normal", "Tracked", "2", "4"}));
        press(dialog.newButton);
        EXPECT_EQ(dialog.list->GetItemCount(), 2);
        // The refused form adds no row; its refusal is the one message counted here.
        EXPECT_EQ(messages.size(), 1u);
        press(dialog.newButton);
        EXPECT_EQ(row(dialog.list, 2), (std::vector<std::string>{"Ordos", "Kamikaze", "Wheeled", "6", "9"}));
        activate(dialog.list, 0);
        // Row 1 is selected and the command event goes to the dialog; the count going from 3 back
        // to 2 shows one row was removed.
        dialog.list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent deleteTeam(wxEVT_MENU, 1006);
        dialog.GetEventHandler()->ProcessEvent(deleteTeam);
        EXPECT_EQ(dialog.list->GetItemCount(), 2);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_TEAMS);
    ASSERT_EQ(scenario().teams.size(), 2u);
    // The edited first team keeps house 0 and takes minimum 1; the original second team is gone,
    // so the new team now sits at index 1.
    EXPECT_EQ(scenario().teams[0].house, 0);
    EXPECT_EQ(scenario().teams[0].minUnits, 1);
    EXPECT_EQ(scenario().teams[1].house, 2);
    EXPECT_EQ(scenario().teams[1].action, 3);
    EXPECT_EQ(scenario().teams[1].movement, "Wheeled");
    EXPECT_EQ(scenario().teams[1].maxUnits, 9);
}

TEST_F(DialogsTest, TeamsCancelLeavesTheScenariosTeams)
{
    ASSERT_TRUE(startEditor());
    whenShown<cDialogTeams>([](cDialogTeams& dialog) {
        dialog.list->DeleteAllItems();
        press(dialog.mButtonCancel);
    });
    command(cFrameHalvex::ID_TEAMS);
    // DeleteAllItems empties only the list; Cancel must leave both teams in the scenario.
    EXPECT_EQ(scenario().teams.size(), 2u);
    EXPECT_FALSE(scenario().modified());
}

TEST_F(DialogsTest, ReinforcementsAreEditedAsRowsAndReplacedOnDone)
{
    ASSERT_TRUE(startEditor());
    int editorRuns = 0;
    nestedDriver = [&editorRuns](wxWindow& window) {
        auto& editor = dynamic_cast<cDialogReinforcement&>(window);
        ++editorRuns;
        if (editorRuns == 1) { // "New": third house, first unit type, Homebase, 25, repeated
            // A new reinforcement opens with a timer of 10.
            EXPECT_EQ(editor.mTimer->GetValue(), "10");
            editor.mChoiceHouse->SetSelection(2);
            editor.mChoiceUnit->SetSelection(0);
            editor.mChoiceDirection->SetSelection(7);
            editor.mTimer->SetValue("25");
            editor.mRepeat->SetValue(true);
            press(editor.mButtonDone);
        } else { // edit of the first row, cancelled by the close box
            EXPECT_EQ(editor.mChoiceDirection->GetStringSelection(), "Enemybase");
            EXPECT_TRUE(editor.mRepeat->GetValue());
            editor.mTimer->SetValue("1");
            closeBox(editor);
        }
    };
    whenShown<cDialogReinforcements>([](cDialogReinforcements& dialog) {
        ASSERT_EQ(dialog.list->GetItemCount(), 2);
        EXPECT_EQ(row(dialog.list, 0),
                  (std::vector<std::string>{"Harkonnen", "Tank", "Enemybase", "15", "True"}));
        press(dialog.newButton);
        // The choices show as Ordos, Lifter and Homebase, and the repeat box as True.
        EXPECT_EQ(row(dialog.list, 2), (std::vector<std::string>{"Ordos", "Lifter", "Homebase", "25", "True"}));
        activate(dialog.list, 0);
        // The close box cancels the edit, so the row keeps 15 and not the 1 typed.
        EXPECT_EQ(row(dialog.list, 0)[3], "15");
        press(dialog.mButtonDone);
    });
    // Copied before the command, so the two untouched entries can be compared after Done.
    const std::vector<cReinforcement> before = scenario().reinforcements;
    command(cFrameHalvex::ID_REINFORCEMENTS);
    ASSERT_EQ(scenario().reinforcements.size(), 3u);
    EXPECT_EQ(scenario().reinforcements[0], before[0]);
    EXPECT_EQ(scenario().reinforcements[1], before[1]);
    // The fields follow the first editor run's choices: house 2, unit 0, direction 7, timer 25,
    // repeat on.
    EXPECT_EQ(scenario().reinforcements[2], (cReinforcement{2, 0, 7, 25, true}));
}

// Done writes only what the user changed: an untouched Houses dialog adds no
// house and no step, and deleting a reinforcement removes its line alone,
// every other entry keeping its key (its slot in the game).
TEST_F(DialogsTest, DoneWritesOnlyWhatTheUserChanged)
{
    ASSERT_TRUE(startEditor());
    const std::string before = iniText();
    whenShown<cDialogHouses>([](cDialogHouses& dialog) {
        // A house the scenario lacks is listed with a note; pressing Done must not add it.
        EXPECT_EQ(dialog.listBox->GetString(2), "Ordos (not in this scenario)");
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_HOUSES);
    EXPECT_EQ(iniText(), before);
    // No undo step either, so an untouched Done changes nothing at all.
    EXPECT_FALSE(session().history().canUndo());

    whenShown<cDialogReinforcements>([](cDialogReinforcements& dialog) {
        // Row 0 is the entry keyed 1; the one left must keep key 2 rather than being renumbered.
        dialog.list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent deleteRow(wxEVT_MENU, 1006);
        dialog.GetEventHandler()->ProcessEvent(deleteRow);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_REINFORCEMENTS);
    const std::string after = iniText();
    EXPECT_EQ(after.find("1=Harkonnen,Tank,Enemybase,15+"), std::string::npos);
    EXPECT_NE(after.find("[REINFORCEMENTS]\r\n2=Atreides,Scout,Homebase,10"), std::string::npos);
    // The text must shrink by exactly the removed line and its CRLF, so nothing else moved.
    EXPECT_EQ(after.size(), before.size() - std::string("1=Harkonnen,Tank,Enemybase,15+\r\n").size());
}

TEST_F(DialogsTest, NewScenarioPreviewsRestoresAndCreates)
{
    ASSERT_TRUE(startEditor());
    cDialogNewScenario* dialog = openNewScenario();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    // The open scenario's seed, 1000, is the value the field starts with.
    EXPECT_EQ(dialog->seedEdit->GetValue(), "1000");

    // An empty field previews seed 0; with each text there must be a preview with that seed while
    // the document keeps 1000.
    const std::pair<const char*, int> typed[] = {{"4", 4}, {"42", 42}, {"", 0}};
    for (const auto& [text, seed] : typed) {
        dialog->seedEdit->SetValue(text);
        ASSERT_NE(session().preview(), nullptr) << text;
        EXPECT_EQ(session().shownDocument().seed, seed);
        EXPECT_EQ(scenario().seed, 1000);
    }
    // Ten digits typed one at a time leave eight, so the field holds at most eight characters.
    // 12345678 as int16_t is 12345678 − 188 × 65536 = 24910, the seed the preview shows.
    for (char digit : std::string("1234567890"))
        dialog->seedEdit->AppendText(wxString(digit));
    EXPECT_EQ(dialog->seedEdit->GetValue(), "12345678");
    EXPECT_EQ(session().shownDocument().seed, static_cast<int16_t>(12345678));
    // Closing drops the preview and leaves the document as it was.
    closeBox(*dialog);
    EXPECT_EQ(session().preview(), nullptr);
    EXPECT_EQ(scenario().seed, 1000);
    EXPECT_FALSE(scenario().modified());
    // Runs idle processing so work the toolkit defers to idle time, such as deleting closed
    // top-level windows, is done before the next dialog is looked up by name.
    wxTheApp->ProcessIdle();

    dialog = openNewScenario();
    ASSERT_NE(dialog, nullptr);
    dialog->seedEdit->SetValue("40000");
    press(dialog->buttonDone);
    EXPECT_EQ(session().preview(), nullptr);
    // Create leaves the new scenario with no source, so it has no file yet.
    EXPECT_EQ(session().source().kind, cScenarioSource::Kind::None);
    // 40000 is stored as the 16-bit value −25536.
    EXPECT_EQ(scenario().seed, -25536);
    EXPECT_TRUE(scenario().teams.empty());
    EXPECT_TRUE(scenario().house(1).units.empty());
    EXPECT_EQ(scenario().house(1).credits, 1200); // the houses' settings carry over
    wxTheApp->ProcessIdle();

    dialog = openNewScenario();
    ASSERT_NE(dialog, nullptr);
    // The dialog now offers the seed of the scenario just created.
    EXPECT_EQ(dialog->seedEdit->GetValue(), "-25536");
    closeBox(*dialog);
    wxTheApp->ProcessIdle();
}

// The preview must never reach the file: both a save while it is shown and
// the save that "Create" offers write the open scenario's seed and objects.
TEST_F(DialogsTest, SavesDuringTheNewScenarioPreviewWriteTheOpenScenario)
{
    ASSERT_TRUE(startEditor()); // on scena001.ini, seed 1000
    command(cFrameHalvex::ID_TOOLBAR_UNITS + 9); // a tank
    const uint16_t target = emptySandCell();
    // A result of 0 is taken as no empty sand cell found.
    ASSERT_NE(target, 0);
    // target is a cell index in the 64-wide grid, so x is index % 64 and y is index / 64; index
    // 130, for example, is (2, 2).
    const wxPoint at = cellPoint(target % 64, target / 64);
    mouse(wxEVT_LEFT_DOWN, at.x, at.y);
    ASSERT_NE(scenario().grid()[target].occupant, nullptr);

    cDialogNewScenario* dialog = openNewScenario();
    ASSERT_NE(dialog, nullptr);
    dialog->seedEdit->SetValue("12345");
    ASSERT_NE(session().preview(), nullptr);

    const std::filesystem::path saved = temp().path() / "SAVED.INI";
    chosenFiles.push_back(wxString(saved.string()));
    // Saved while the preview is shown; the reload at the end checks that the file holds the open
    // scenario with its tank.
    command(cFrameHalvex::ID_SAVE);

    // An edit after the save, so Create finds unsaved changes and asks; wxYES accepts the save it
    // offers.
    session().apply(cSetBasics{7});
    answers.push_back(wxYES);
    press(dialog->buttonDone); // the save it offers goes back to SAVED.INI
    // The one message is Create's question, and the one file dialog is the earlier save's, so the
    // offered save asked for no name.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(fileDialogTitles.size(), 1u);
    // After Create the document is the new scenario: seed 12345 and the tank gone.
    EXPECT_EQ(scenario().seed, 12345);
    EXPECT_EQ(scenario().grid()[target].occupant, nullptr);
    wxTheApp->ProcessIdle();

    // The new scenario is a step of its own, not saved: its loss is asked for.
    answers.push_back(wxNO);
    chosenFiles.push_back(wxString(saved.string()));
    command(cFrameHalvex::ID_FROM_INI);
    EXPECT_EQ(messages.size(), 2u);
    // Seed 1000 and timeout 7 show the file holds the open scenario and the edit saved through
    // Create.
    EXPECT_EQ(scenario().seed, 1000);
    EXPECT_EQ(scenario().timeOut, 7);
    const cObject* tank = scenario().grid()[target].occupant;
    ASSERT_NE(tank, nullptr);
    EXPECT_TRUE(tank->isUnit());
    // Type index 9 is the toolbar entry the tank was placed with.
    EXPECT_EQ(tank->typeIndex, 9);
}

TEST_F(DialogsTest, EveryDialogsEditSurvivesSaveAndReload)
{
    ASSERT_TRUE(startEditor());
    whenShown<cDialogBasics>([](cDialogBasics& dialog) {
        dialog.timeOutEdit->SetValue("321");
        // Check box 2 adds the value 4, giving 1 | 4 below.
        dialog.loseFlagList->Check(2, true);
        dialog.mPictureLose->SetValue("GONE.WSA");
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_BASICS);
    whenShown<cDialogHouses>([](cDialogHouses& dialog) {
        selectHouse(dialog.listBox, 1);
        // 40000 is beyond the signed 16-bit range and must come back from the file as 40000.
        dialog.mEditCredits->SetValue("40000");
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_HOUSES);
    // Every prompt answers 11; row 6 is expected to come back as a Scout entry of 11.
    cUserPrompts::getText = [](const wxString&, const wxString&, const wxString&, wxWindow*) { return wxString("11"); };
    whenShown<cDialogChoam>([](cDialogChoam& dialog) {
        activate(dialog.stockList, 6);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_CHOAM);
    nestedDriver = [](wxWindow& window) {
        // One driver serves both single-row editors and tells them apart by type.
        if (auto* team = dynamic_cast<cDialogTeam*>(&window)) {
            team->mChoiceHouse->SetSelection(1);
            team->mChoiceAI->SetSelection(4);
            team->mChoiceUnitType->SetSelection(0);
            press(team->mButtonDone);
        } else if (auto* reinforcement = dynamic_cast<cDialogReinforcement*>(&window)) {
            reinforcement->mChoiceHouse->SetSelection(1);
            reinforcement->mChoiceUnit->SetSelection(9);
            reinforcement->mChoiceDirection->SetSelection(4);
            reinforcement->mTimer->SetValue("30");
            press(reinforcement->mButtonDone);
        }
    };
    whenShown<cDialogTeams>([](cDialogTeams& dialog) {
        press(dialog.newButton);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_TEAMS);
    whenShown<cDialogReinforcements>([](cDialogReinforcements& dialog) {
        press(dialog.newButton);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_REINFORCEMENTS);
    // The whole INI after every edit; after saving and reopening, the text must match it exactly.
    const std::string before = iniText();

    const std::filesystem::path target = temp().path() / "EDITED.INI";
    chosenFiles.push_back(wxString(target.string()));
    command(cFrameHalvex::ID_SAVE);
    chosenFiles.push_back(wxString(target.string()));
    command(cFrameHalvex::ID_FROM_INI);
    EXPECT_EQ(iniText(), before);
    EXPECT_EQ(scenario().timeOut, 321);
    EXPECT_EQ(scenario().loseFlags, 1 | 4);
    EXPECT_EQ(scenario().losePicture, "GONE.WSA");
    EXPECT_EQ(scenario().house(1).credits, 40000);
    const std::vector<cChoamEntry>& stock = scenario().choam;
    EXPECT_NE(std::find(stock.begin(), stock.end(), cChoamEntry{"Scout", 11}), stock.end());
    ASSERT_EQ(scenario().teams.size(), 3u);
    EXPECT_EQ(scenario().teams[2].action, 4);
    ASSERT_EQ(scenario().reinforcements.size(), 3u);
    // The repeat box was left unchecked, so the new entry's last field is false.
    EXPECT_EQ(scenario().reinforcements[2], (cReinforcement{1, 9, 4, 30, false}));
}

} // namespace

namespace {

// The dialogs on the game's own scenarios; these run only when
// HALVEX_GAME_DATA names a folder with the game's files.
class DialogsGameDataTest : public DialogsTest {
protected:
    bool openScenario(const std::string& name)
    {
        // Returns false, so the caller skips, when no game data is configured or the editor does
        // not start.
        if (!useGameData() || !startEditor())
            return false;
        // Replaces the demo scenario with the named member of the game's archive.
        session().open({cScenarioSource::Kind::GameArchive, name});
        return true;
    }
    // Every label, button, choice and field of the window and its children
    // shows whole: as large as it asks to be and inside its parent.
    static void expectWhole(wxWindow& window, const std::string& where)
    {
        for (wxWindow* child : window.GetChildren()) {
            // Top-level children are separate windows and are skipped; static boxes, notebooks and
            // list controls are not measured, but the recursion below still checks their children.
            if (!child->IsShown() || child->IsTopLevel())
                continue;
            if (dynamic_cast<wxControl*>(child) && !dynamic_cast<wxStaticBox*>(child) &&
                !dynamic_cast<wxNotebook*>(child) && !dynamic_cast<wxListCtrl*>(child)) {
                const wxSize best = child->GetBestSize();
                const wxRect rect = child->GetRect();
                const std::string name = where + " " + child->GetName().ToStdString() + " \"" +
                                         child->GetLabel().ToStdString() + "\"";
                EXPECT_GE(rect.width, best.x) << name;
                EXPECT_GE(rect.height, best.y) << name;
                // The child's rectangle is in its parent's client coordinates, so it is compared
                // with the client area placed at 0,0.
                EXPECT_TRUE(wxRect(child->GetParent()->GetClientSize()).Contains(rect)) << name;
            }
            expectWhole(*child, where);
        }
    }
    // Shows the dialog at its own size, then at 1.5 times the font, and
    // checks that everything in it is whole (every notebook page in turn).
    // A notebook keeps the page size it was made with when the fonts change
    // afterwards, so a dialog with one is checked at the font it was made with.
    static void expectWholeAtBothFontSizes(wxDialog& dialog, const std::string& name)
    {
        const bool hasNotebook = wxWindow::FindWindowByName("notebook", &dialog) != nullptr;
        for (const double scale : {1.0, 1.5}) {
            if (scale != 1.0 && hasNotebook)
                continue;
            if (scale != 1.0) {
                scaleFonts(dialog, scale);
                // The dialog's minimum and size are worked out again for the larger controls.
                dialog.GetSizer()->SetSizeHints(&dialog);
            }
            dialog.Show();
            dialog.Layout();
            const std::string where = name + " at " + std::to_string(scale) + "x:";
            // Each page is selected and laid out before it is checked, since the check reads the
            // sizes the layout gave.
            if (auto* notebook = dynamic_cast<wxNotebook*>(wxWindow::FindWindowByName("notebook", &dialog))) {
                for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
                    notebook->SetSelection(page);
                    notebook->GetPage(page)->Layout();
                    expectWhole(*notebook->GetPage(page), where + " page " + std::to_string(page));
                }
            }
            expectWhole(dialog, where);
        }
        dialog.Hide();
    }
    // As if the dialog were made with a larger system font: each control
    // takes the size the new font asks for as its least.
    static void scaleFonts(wxWindow& window, double scale)
    {
        // The window's own font is scaled, then every child's font the same way through the
        // recursion.
        window.SetFont(window.GetFont().Scaled(static_cast<float>(scale)));
        if (dynamic_cast<wxControl*>(&window)) {
            window.SetMinSize(wxDefaultSize);
            window.SetInitialSize();
        }
        for (wxWindow* child : window.GetChildren())
            scaleFonts(*child, scale);
    }
};

TEST_F(DialogsGameDataTest, EveryTypedNumberIsRefusedUnlessItIsPlainDecimal)
{
    if (!openScenario("SCENA005.INI"))
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    struct Field {
        const char* name;
        int command;
        // Types the text into the field and presses Done; then leaves the dialog.
        std::function<void(const std::string&)> typeAndDone;
    };
    // Each driver types the text, presses Done, then Cancel, so the command returns without a
    // change and only the refusal is left.
    const Field fields[] = {
        {"Timeout", cFrameHalvex::ID_BASICS,
         [this](const std::string& text) {
             whenShown<cDialogBasics>([text](cDialogBasics& dialog) {
                 dialog.timeOutEdit->SetValue(text);
                 press(dialog.mButtonDone);
                 EXPECT_EQ(dialog.timeOutEdit->GetValue(), text) << "the dialog stays with the text";
                 press(dialog.mButtonCancel);
             });
         }},
        {"Seed", cFrameHalvex::ID_BASICS,
         [this](const std::string& text) {
             whenShown<cDialogBasics>([text](cDialogBasics& dialog) {
                 dialog.seedEdit->SetValue(text);
                 press(dialog.mButtonDone);
                 press(dialog.mButtonCancel);
             });
         }},
        {"Quota", cFrameHalvex::ID_HOUSES,
         [this](const std::string& text) {
             whenShown<cDialogHouses>([text](cDialogHouses& dialog) {
                 dialog.mEditQuota->SetValue(text);
                 press(dialog.mButtonDone);
                 press(dialog.mButtonCancel);
             });
         }},
        {"Minimum Units", cFrameHalvex::ID_TEAMS,
         [this](const std::string& text) {
             nestedDriver = [text](wxWindow& window) {
                 auto& editor = dynamic_cast<cDialogTeam&>(window);
                 editor.mChoiceHouse->SetSelection(1);
                 editor.mTextMinUnits->SetValue(text);
                 press(editor.mButtonDone);
                 // Cancel after the refused Done closes the editor, so the Teams list gets no row.
                 press(editor.mButtonCancel);
             };
             whenShown<cDialogTeams>([](cDialogTeams& dialog) {
                 const int rows = dialog.list->GetItemCount();
                 press(dialog.newButton);
                 EXPECT_EQ(dialog.list->GetItemCount(), rows) << "no row from a refused form";
                 press(dialog.mButtonDone);
             });
         }},
        {"Timer", cFrameHalvex::ID_REINFORCEMENTS,
         [this](const std::string& text) {
             nestedDriver = [text](wxWindow& window) {
                 auto& editor = dynamic_cast<cDialogReinforcement&>(window);
                 editor.mChoiceHouse->SetSelection(1);
                 editor.mTimer->SetValue(text);
                 press(editor.mButtonDone);
                 press(editor.mButtonCancel);
             };
             whenShown<cDialogReinforcements>([](cDialogReinforcements& dialog) {
                 press(dialog.newButton);
                 press(dialog.mButtonDone);
             });
         }},
    };
    for (const Field& field : fields)
        for (const std::string text : {"12abc", "1e3", "0x10", "+5", " 7", ""}) {
            messages.clear();
            field.typeAndDone(text);
            command(field.command);
            ASSERT_EQ(messages.size(), 1u) << field.name << " \"" << text << "\"";
            // The range in the message, −32768 to 65535, covers both signed and unsigned 16-bit
            // values.
            EXPECT_EQ(messages[0].text, std::string(field.name) + ": \"" + text +
                                            "\" is not a whole number. Type a whole number from -32768 to 65535.");
            EXPECT_FALSE(scenario().modified()) << field.name << " \"" << text << "\"";
            // Cleared so the next field does not inherit a Teams or Reinforcements editor's
            // driver.
            nestedDriver = nullptr;
        }
}

TEST_F(DialogsGameDataTest, TeamMinimumAboveItsMaximumIsRefused)
{
    if (!openScenario("SCENA005.INI"))
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    // The first Done is refused because 12 is more than 4; raising the maximum to 12 lets the
    // second Done through.
    nestedDriver = [](wxWindow& window) {
        auto& editor = dynamic_cast<cDialogTeam&>(window);
        editor.mTextMinUnits->SetValue("12");
        editor.mTextMaxUnits->SetValue("4");
        press(editor.mButtonDone);
        editor.mTextMaxUnits->SetValue("12");
        press(editor.mButtonDone);
    };
    whenShown<cDialogTeams>([this](cDialogTeams& dialog) {
        activate(dialog.list, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  "Minimum Units (12) is more than Maximum Units (4). Type a minimum no larger than the maximum.");
        // Indexes 3 and 4 of row are the Min and Max Units columns, after house, action and unit
        // type.
        EXPECT_EQ(row(dialog.list, 0)[3], "12");
        EXPECT_EQ(row(dialog.list, 0)[4], "12");
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_TEAMS);
    EXPECT_EQ(scenario().teams[0].minUnits, 12);
    EXPECT_EQ(scenario().teams[0].maxUnits, 12);
}

TEST_F(DialogsGameDataTest, EveryLabelIsWholeAtTheDefaultFontAndAtOneAndAHalfTimesIt)
{
    if (!openScenario("SCENA005.INI"))
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    whenShown<cDialogBasics>([](cDialogBasics& dialog) {
        EXPECT_EQ(dialog.scale0Button->GetLabel(), "0: 62x62");
        EXPECT_EQ(dialog.scale1Button->GetLabel(), "1: 32x32");
        EXPECT_EQ(dialog.mScale2->GetLabel(), "2: 21x21");
        expectWholeAtBothFontSizes(dialog, "Basics");
        press(dialog.mButtonCancel);
    });
    command(cFrameHalvex::ID_BASICS);
    nestedDriver = [](wxWindow& window) {
        if (auto* team = dynamic_cast<cDialogTeam*>(&window)) {
            expectWholeAtBothFontSizes(*team, "Team");
            press(team->mButtonCancel);
        } else if (auto* reinforcement = dynamic_cast<cDialogReinforcement*>(&window)) {
            expectWholeAtBothFontSizes(*reinforcement, "Reinforcement");
            press(reinforcement->mButtonCancel);
        }
    };
    whenShown<cDialogTeams>([](cDialogTeams& dialog) {
        // New opens the team editor, which the nested driver checks and cancels before the Teams
        // dialog itself is checked.
        press(dialog.newButton);
        expectWholeAtBothFontSizes(dialog, "Teams");
        press(dialog.mButtonCancel);
    });
    command(cFrameHalvex::ID_TEAMS);
    whenShown<cDialogReinforcements>([](cDialogReinforcements& dialog) {
        press(dialog.newButton);
        expectWholeAtBothFontSizes(dialog, "Reinforcements");
        press(dialog.mButtonCancel);
    });
    command(cFrameHalvex::ID_REINFORCEMENTS);
    whenShown<cDialogHouses>([](cDialogHouses& dialog) {
        expectWholeAtBothFontSizes(dialog, "Houses");
        press(dialog.mButtonCancel);
    });
    command(cFrameHalvex::ID_HOUSES);
    whenShown<cDialogChoam>([](cDialogChoam& dialog) {
        expectWholeAtBothFontSizes(dialog, "Choam");
        press(dialog.mButtonCancel);
    });
    command(cFrameHalvex::ID_CHOAM);
}

// The lists show each entry's key (a key the game reads as slot 0 marked
// so), at least twelve rows, and sort by a column without reordering the
// entries "Done" writes.
TEST_F(DialogsGameDataTest, ListsShowKeysTwelveRowsAndSortOnlyTheView)
{
    if (!openScenario("SCENA005.INI"))
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    // Copied so Done can be compared with it: sorting must not change the stored order.
    const std::vector<cTeam> teams = scenario().teams;
    ASSERT_GE(teams.size(), 2u);
    whenShown<cDialogTeams>([&](cDialogTeams& dialog) {
        // Shown and laid out so the list has a real height for GetCountPerPage.
        dialog.Show();
        dialog.Layout();
        EXPECT_GE(dialog.list->GetCountPerPage(), 12);
        EXPECT_EQ(dialog.list->GetItemText(0, 0).ToStdString(), shownListKey(teams[0].key));
        const wxSize before = dialog.list->GetSize();
        dialog.SetSize(dialog.GetSize() + wxSize(100, 100));
        dialog.Layout();
        EXPECT_GT(dialog.list->GetSize().y, before.y) << "the list grows with the dialog";
        // Sorting by the Max Units column twice: ascending, then descending.
        for (const bool descending : {false, true}) {
            wxListEvent click(wxEVT_LIST_COL_CLICK, dialog.list->GetId());
            // Column 5 is Max Units: with column 0 the key, row's index 4 is the same column.
            click.m_col = 5;
            dialog.list->GetEventHandler()->ProcessEvent(click);
            for (long index = 1; index < dialog.list->GetItemCount(); ++index) {
                const long a = std::stol(row(dialog.list, index - 1)[4]);
                const long b = std::stol(row(dialog.list, index)[4]);
                EXPECT_TRUE(descending ? a >= b : a <= b) << index;
            }
        }
        dialog.Hide();
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_TEAMS);
    EXPECT_EQ(scenario().teams, teams) << "sorting leaves the entries in their order";
    EXPECT_FALSE(scenario().modified());

    // Keys are shown as written; a ';' line is a comment for the 1.0 game and
    // holds no reinforcement, so it is not listed.
    std::string text = iniText();
    const size_t section = text.find("[REINFORCEMENTS]");
    ASSERT_NE(section, std::string::npos);
    // After the section's header line go a commented line and a key written with a leading zero.
    text.insert(text.find('\n', section) + 1, ";5=Atreides,Trike,Homebase,20\r\n07=Atreides,Quad,Homebase,20\r\n");
    ASSERT_TRUE(frame->openFile(temp().write("SLOT.INI", text)));
    whenShown<cDialogReinforcements>([](cDialogReinforcements& dialog) {
        bool keyAsWritten = false;
        for (int index = 0; index < dialog.list->GetItemCount(); ++index) {
            // rfind with position 0 finds ';' only at the start, so no listed key may begin with
            // one.
            EXPECT_NE(dialog.list->GetItemText(index, 0).ToStdString().rfind(";", 0), 0u) << index;
            // The key must be shown as 07, exactly as written.
            keyAsWritten = keyAsWritten || (dialog.list->GetItemText(index, 0) == "07" && row(dialog.list, index)[1] == "Quad");
        }
        EXPECT_TRUE(keyAsWritten);
        press(dialog.mButtonCancel);
    });
    command(cFrameHalvex::ID_REINFORCEMENTS);
}

TEST_F(DialogsGameDataTest, BasicsSeedBuildsTheMapAnewUnderTheSameObjectsInOneStep)
{
    if (!openScenario("SCENH005.INI"))
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    const std::string before = iniText();
    const int seed = scenario().seed;
    std::vector<int> tiles;
    // Every cell's tile under the old seed, for the comparison after Done.
    for (uint16_t cell = 0; cell < cScenario::cellCount; ++cell)
        tiles.push_back(scenario().grid()[cell].tile);
    whenShown<cDialogBasics>([seed](cDialogBasics& dialog) {
        EXPECT_EQ(dialog.seedEdit->GetValue(), std::to_string(seed));
        dialog.seedEdit->SetValue(std::to_string(seed + 1));
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_BASICS);
    EXPECT_EQ(scenario().seed, seed + 1);
    int changed = 0;
    for (uint16_t cell = 0; cell < cScenario::cellCount; ++cell)
        changed += scenario().grid()[cell].tile != tiles[cell];
    // At least 101 cells must differ.
    EXPECT_GT(changed, 100) << "the landscape is built from the new seed";
    const std::string after = iniText();
    EXPECT_NE(after.find("Seed=" + std::to_string(seed + 1)), std::string::npos);
    EXPECT_EQ(after.substr(after.find("[UNITS]")), before.substr(before.find("[UNITS]"))) << "the objects stay";
    // A single undo restores the whole text and leaves nothing more to undo, so the seed and the
    // rebuilt map were one step.
    ASSERT_TRUE(session().undo());
    EXPECT_EQ(iniText(), before) << "one step undoes it";
    EXPECT_FALSE(session().history().canUndo());
}

} // namespace
