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
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

class DialogsTest : public EditorFixture {
protected:
    static void press(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    static void closeBox(wxWindow& dialog)
    {
        wxCloseEvent event(wxEVT_CLOSE_WINDOW, dialog.GetId());
        event.SetEventObject(&dialog);
        event.SetCanVeto(true);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    static void activate(wxListCtrl* list, long row)
    {
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        event.m_itemIndex = row;
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }
    static void selectHouse(wxListBox* list, int index)
    {
        list->SetSelection(index);
        wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
        event.SetInt(index);
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }
    static std::vector<std::string> row(wxListCtrl* list, long index)
    {
        std::vector<std::string> texts;
        for (int column = 0; column < list->GetColumnCount(); ++column)
            texts.push_back(list->GetItemText(index, column).ToStdString());
        return texts;
    }
    // Runs `drive` on the next modal dialog of type T (nested ones through `nested`).
    template <class T>
    void whenShown(std::function<void(T&)> drive)
    {
        dialogDriver = [this, drive](wxWindow& window) {
            if (auto* dialog = dynamic_cast<T*>(&window)) {
                drive(*dialog);
                return;
            }
            if (nestedDriver)
                nestedDriver(window);
        };
    }
    std::function<void(wxWindow&)> nestedDriver;

    cScenario& scenario() { return document(); }
    std::string iniText() { return cScenarioIniWriter(editor->game().names()).text(document(), session().sourceText().get()); }
    cDialogNewScenario* openNewScenario()
    {
        command(cFrameHalvex::ID_NEW_SCENARIO);
        return dynamic_cast<cDialogNewScenario*>(wxWindow::FindWindowByName("dialog", frame));
    }
};

TEST_F(DialogsTest, BasicsShowsAndStoresTheMissionSettings)
{
    ASSERT_TRUE(startEditor());
    scenario().mapScale = 2;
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
        dialog.timeOutEdit->SetValue("12abc");
        dialog.mPictureBrief->SetValue("NEW.WSA");
        dialog.winFlagList->Check(3, true);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_BASICS);
    EXPECT_EQ(scenario().timeOut, 12);
    EXPECT_EQ(scenario().mapScale, 2);
    EXPECT_EQ(scenario().loseFlags, 0x31) << "bits without a check box are kept";
    EXPECT_EQ(scenario().winFlags, 3 | 8);
    EXPECT_EQ(scenario().briefPicture, "NEW.WSA");
    EXPECT_TRUE(scenario().modified());
    EXPECT_EQ(playfield().playArea().width, 21);
}

TEST_F(DialogsTest, BasicsCancelAndCloseBoxChangeNothing)
{
    ASSERT_TRUE(startEditor());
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
        EXPECT_EQ(scenario().timeOut, 0);
        EXPECT_EQ(scenario().mapScale, 1);
        EXPECT_FALSE(scenario().modified());
    }
}

TEST_F(DialogsTest, HousesKeepSixteenBitValuesAndWriteEveryHouse)
{
    ASSERT_TRUE(startEditor());
    scenario().house(0).credits = 40000;
    scenario().house(3).brain = "hUmAn";
    whenShown<cDialogHouses>([this](cDialogHouses& dialog) {
        EXPECT_EQ(dialog.listBox->GetCount(), 6u);
        EXPECT_EQ(dialog.listBox->GetString(1), "Atreides");
        EXPECT_EQ(dialog.mEditCredits->GetValue(), "-25536");
        selectHouse(dialog.listBox, 1);
        EXPECT_EQ(dialog.mEditCredits->GetValue(), "1200");
        EXPECT_TRUE(dialog.mCheckHuman->GetValue());
        dialog.mEditQuota->SetValue("70000");
        selectHouse(dialog.listBox, 4);
        ASSERT_EQ(messages.size(), 1u) << "a value beyond 16 bits is refused, not cut";
        EXPECT_NE(messages[0].text.find("Quota: 70000 does not fit 16 bits"), std::string::npos);
        EXPECT_EQ(dialog.listBox->GetSelection(), 1);
        dialog.mEditQuota->SetValue("4464");
        selectHouse(dialog.listBox, 4);
        selectHouse(dialog.listBox, 1);
        EXPECT_EQ(dialog.mEditQuota->GetValue(), "4464");
        selectHouse(dialog.listBox, 5);
        dialog.mEditMaxUnits->SetValue("-1");
        dialog.mCheckHuman->SetValue(true);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_HOUSES);
    EXPECT_EQ(scenario().house(0).credits, 40000);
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
    cUserPrompts::getText = [&](const wxString& message, const wxString& caption, const wxString& value, wxWindow*) {
        EXPECT_EQ(message, "Number of available units");
        EXPECT_EQ(caption, "Halvex - Choam Units");
        shown.push_back(value);
        const wxString text = typed.front();
        typed.erase(typed.begin());
        return text;
    };
    whenShown<cDialogChoam>([](cDialogChoam& dialog) {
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
    EXPECT_EQ(shown, (std::vector<wxString>{"4", "0", "2"})) << "the count opens at the row's value";
    // The rows left alone keep their entries and order; Soldier is added, Quad goes.
    EXPECT_EQ(scenario().choam, (std::vector<cChoamEntry>{{"Buggy", 3}, {"Tank", 4}, {"Soldier", 6}}));
    EXPECT_TRUE(scenario().modified());
}

TEST_F(DialogsTest, TeamsAreEditedAsRowsAndReplacedOnDone)
{
    ASSERT_TRUE(startEditor());
    int editorRuns = 0;
    nestedDriver = [&editorRuns](wxWindow& window) {
        auto& editor = dynamic_cast<cDialogTeam&>(window);
        ++editorRuns;
        if (editorRuns == 1) { // "New", confirmed without a house: refused, then cancelled
            press(editor.mButtonDone);
            closeBox(editor);
        } else if (editorRuns == 2) { // "New" with every choice
            EXPECT_EQ(editor.mTextMinUnits->GetValue(), "6");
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
        EXPECT_EQ(messages.size(), 1u);
        press(dialog.newButton);
        EXPECT_EQ(row(dialog.list, 2), (std::vector<std::string>{"Ordos", "Kamikaze", "Wheeled", "6", "9"}));
        activate(dialog.list, 0);
        dialog.list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent deleteTeam(wxEVT_MENU, 1006);
        dialog.GetEventHandler()->ProcessEvent(deleteTeam);
        EXPECT_EQ(dialog.list->GetItemCount(), 2);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_TEAMS);
    ASSERT_EQ(scenario().teams.size(), 2u);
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
        EXPECT_EQ(row(dialog.list, 2), (std::vector<std::string>{"Ordos", "Lifter", "Homebase", "25", "True"}));
        activate(dialog.list, 0);
        EXPECT_EQ(row(dialog.list, 0)[3], "15");
        press(dialog.mButtonDone);
    });
    const std::vector<cReinforcement> before = scenario().reinforcements;
    command(cFrameHalvex::ID_REINFORCEMENTS);
    ASSERT_EQ(scenario().reinforcements.size(), 3u);
    EXPECT_EQ(scenario().reinforcements[0], before[0]);
    EXPECT_EQ(scenario().reinforcements[1], before[1]);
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
        EXPECT_EQ(dialog.listBox->GetString(2), "Ordos (not in this scenario)");
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_HOUSES);
    EXPECT_EQ(iniText(), before);
    EXPECT_FALSE(session().history().canUndo());

    whenShown<cDialogReinforcements>([](cDialogReinforcements& dialog) {
        dialog.list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent deleteRow(wxEVT_MENU, 1006);
        dialog.GetEventHandler()->ProcessEvent(deleteRow);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_REINFORCEMENTS);
    const std::string after = iniText();
    EXPECT_EQ(after.find("1=Harkonnen,Tank,Enemybase,15+"), std::string::npos);
    EXPECT_NE(after.find("[REINFORCEMENTS]\r\n2=Atreides,Scout,Homebase,10"), std::string::npos);
    EXPECT_EQ(after.size(), before.size() - std::string("1=Harkonnen,Tank,Enemybase,15+\r\n").size());
}

TEST_F(DialogsTest, NewScenarioPreviewsRestoresAndCreates)
{
    ASSERT_TRUE(startEditor());
    cDialogNewScenario* dialog = openNewScenario();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->seedEdit->GetValue(), "1000");

    const std::pair<const char*, int> typed[] = {{"4", 4}, {"42", 42}, {"", 0}};
    for (const auto& [text, seed] : typed) {
        dialog->seedEdit->SetValue(text);
        ASSERT_NE(session().preview(), nullptr) << text;
        EXPECT_EQ(session().shownDocument().seed, seed);
        EXPECT_EQ(scenario().seed, 1000);
    }
    for (char digit : std::string("1234567890"))
        dialog->seedEdit->AppendText(wxString(digit));
    EXPECT_EQ(dialog->seedEdit->GetValue(), "12345678");
    EXPECT_EQ(session().shownDocument().seed, static_cast<int16_t>(12345678));
    closeBox(*dialog);
    EXPECT_EQ(session().preview(), nullptr);
    EXPECT_EQ(scenario().seed, 1000);
    EXPECT_FALSE(scenario().modified());
    wxTheApp->ProcessIdle();

    dialog = openNewScenario();
    ASSERT_NE(dialog, nullptr);
    dialog->seedEdit->SetValue("40000");
    press(dialog->buttonDone);
    EXPECT_EQ(session().preview(), nullptr);
    EXPECT_EQ(session().source().kind, cScenarioSource::Kind::None);
    EXPECT_EQ(scenario().seed, -25536);
    EXPECT_TRUE(scenario().teams.empty());
    EXPECT_TRUE(scenario().house(1).units.empty());
    EXPECT_EQ(scenario().house(1).credits, 1200); // the houses' settings carry over
    wxTheApp->ProcessIdle();

    dialog = openNewScenario();
    ASSERT_NE(dialog, nullptr);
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
    ASSERT_NE(target, 0);
    const wxPoint at = cellPoint(target % 64, target / 64);
    mouse(wxEVT_LEFT_DOWN, at.x, at.y);
    ASSERT_NE(scenario().grid()[target].occupant, nullptr);

    cDialogNewScenario* dialog = openNewScenario();
    ASSERT_NE(dialog, nullptr);
    dialog->seedEdit->SetValue("12345");
    ASSERT_NE(session().preview(), nullptr);

    const std::filesystem::path saved = temp().path() / "SAVED.INI";
    chosenFiles.push_back(wxString(saved.string()));
    command(cFrameHalvex::ID_SAVE);

    session().apply(cSetBasics{7});
    answers.push_back(wxYES);
    press(dialog->buttonDone); // the save it offers goes back to SAVED.INI
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(fileDialogTitles.size(), 1u);
    EXPECT_EQ(scenario().seed, 12345);
    EXPECT_EQ(scenario().grid()[target].occupant, nullptr);
    wxTheApp->ProcessIdle();

    // The new scenario is a step of its own, not saved: its loss is asked for.
    answers.push_back(wxNO);
    chosenFiles.push_back(wxString(saved.string()));
    command(cFrameHalvex::ID_FROM_INI);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(scenario().seed, 1000);
    EXPECT_EQ(scenario().timeOut, 7);
    const cObject* tank = scenario().grid()[target].occupant;
    ASSERT_NE(tank, nullptr);
    EXPECT_TRUE(tank->isUnit());
    EXPECT_EQ(tank->typeIndex, 9);
}

TEST_F(DialogsTest, EveryDialogsEditSurvivesSaveAndReload)
{
    ASSERT_TRUE(startEditor());
    whenShown<cDialogBasics>([](cDialogBasics& dialog) {
        dialog.timeOutEdit->SetValue("321");
        dialog.loseFlagList->Check(2, true);
        dialog.mPictureLose->SetValue("GONE.WSA");
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_BASICS);
    whenShown<cDialogHouses>([](cDialogHouses& dialog) {
        selectHouse(dialog.listBox, 1);
        dialog.mEditCredits->SetValue("40000");
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_HOUSES);
    cUserPrompts::getText = [](const wxString&, const wxString&, const wxString&, wxWindow*) { return wxString("11"); };
    whenShown<cDialogChoam>([](cDialogChoam& dialog) {
        activate(dialog.stockList, 6);
        press(dialog.mButtonDone);
    });
    command(cFrameHalvex::ID_CHOAM);
    nestedDriver = [](wxWindow& window) {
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
    EXPECT_EQ(scenario().reinforcements[2], (cReinforcement{1, 9, 4, 30, false}));
}

} // namespace
