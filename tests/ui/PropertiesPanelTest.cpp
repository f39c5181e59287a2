/*
 * Tests the properties panel, which shows the selection's shared values and turns a choice or a
 * typed health into one undoable step. Each test starts the editor on the demo data, opens the
 * panel through its menu command, and drives it only through events the helpers build by hand, so
 * the panel's own handlers run as if a user acted. Checks read the panel's controls, the session's
 * history and the document's objects after each step.
 */
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "edit/cDeleteObjects.h"
#include "model/cScenario.h"
#include "model/cUnit.h"
#include "session/cSession.h"
#include "ui/cPropertiesPanel.h"

#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

namespace {

// The demo's first scenario: an Atreides Tank at 1366 facing east on Guard,
// an Atreides Scout at 1498 facing north on Area Guard, the Atreides Yard at 1170.
constexpr uint16_t kTankCell = 1366;
constexpr uint16_t kScoutCell = 1498;
constexpr uint16_t kYardCell = 1170;
// The readout every choice shows when the selected objects differ, matching the "—" named below.
const wxString kMixed = wxString::FromUTF8("\xE2\x80\x94");

class PropertiesPanelTest : public EditorFixture {
protected:
    // Takes the first object listed at the cell, so the cell must hold at least one object.
    cObjectId idAt(uint16_t cell) { return document().objectsAt(cell).front()->id; }
    // The cast holds only when the cell's first object is a unit, as at kTankCell and kScoutCell,
    // never kYardCell.
    const cUnit& unitAt(uint16_t cell) { return static_cast<const cUnit&>(*document().objectsAt(cell).front()); }
    cPropertiesPanel& properties() { return *frame->propertiesPanel; }
    // wxChoice::SetSelection sends no wxEVT_CHOICE, so the event is built and sent to the
    // control's own handler to run the panel's reaction.
    void choose(wxChoice& choice, int item) {
        choice.SetSelection(item);
        wxCommandEvent chosen(wxEVT_CHOICE, choice.GetId());
        chosen.SetInt(item);
        chosen.SetEventObject(&choice);
        choice.GetEventHandler()->ProcessEvent(chosen);
    }
    // A readout as one line: the panel wraps what is longer than the side panel.
    static wxString unwrapped(const wxStaticText& text) {
        wxString label = text.GetLabel();
        label.Replace("\n", " ");
        return label;
    }
    void showProperties() {
        // SetInt(1) gives the checkable menu item its checked state; the frame shows the panel and
        // ticks the item.
        wxCommandEvent show(wxEVT_MENU, cFrameHalvex::ID_SHOW_PROPERTIES);
        show.SetInt(1);
        frame->GetEventHandler()->ProcessEvent(show);
    }
    void typeHealth(const std::string& text) {
        // ChangeValue fires no text event, so the Enter key event that follows is what makes the
        // panel read and apply the value.
        properties().health->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, properties().health->GetId());
        enter.SetEventObject(properties().health);
        properties().health->GetEventHandler()->ProcessEvent(enter);
    }
};

// Shared values show as they are, differing ones as "—"; a choice applies
// to every selected object as one step.
TEST_F(PropertiesPanelTest, ShowsSharedAndMixedValuesAndChangesAllInOneStep) {
    ASSERT_TRUE(startEditor());
    // Checked before showProperties, since the panel stays hidden until its menu command arrives.
    EXPECT_FALSE(properties().IsShown()) << "hidden until asked for, so the palette keeps its room";
    showProperties();
    EXPECT_TRUE(properties().IsShown());
    EXPECT_TRUE(frame->menuBar->IsChecked(cFrameHalvex::ID_SHOW_PROPERTIES));
    EXPECT_EQ(properties().heading->GetLabel(), "Nothing selected");
    EXPECT_FALSE(properties().house->IsEnabled());

    session().select({idAt(kTankCell), idAt(kScoutCell)});
    EXPECT_EQ(properties().heading->GetLabel(), "2 selected");
    EXPECT_EQ(properties().house->GetStringSelection(), "Atreides");
    EXPECT_EQ(properties().health->GetValue(), "256");
    EXPECT_EQ(properties().healthPercent->GetLabel(), "100%");
    EXPECT_EQ(properties().facing->GetStringSelection(), kMixed);
    EXPECT_EQ(properties().order->GetStringSelection(), kMixed);

    // Later steps are counted from this history position, so a refused entry must leave it
    // unchanged.
    const size_t steps = session().history().position();
    // Item 5 turns both units to body orientation 128, which the panel then shows as the south
    // entry.
    choose(*properties().facing, 5);
    EXPECT_EQ(session().history().position(), steps + 1);
    EXPECT_EQ(session().history().undoName(), "Turn 2 Objects");
    EXPECT_EQ(unitAt(kTankCell).bodyOrientation[2], 128);
    EXPECT_EQ(unitAt(kScoutCell).bodyOrientation[2], 128);
    EXPECT_EQ(properties().facing->GetStringSelection(), wxString::FromUTF8("\xE2\x86\x93 S"));

    // A structure has no facing or order to differ in.
    session().select({idAt(kTankCell), idAt(kYardCell)});
    // Only the Tank has a facing and an order here, so the readout shows its values rather than
    // the mixed mark.
    EXPECT_EQ(properties().facing->GetStringSelection(), wxString::FromUTF8("\xE2\x86\x93 S"));
    EXPECT_EQ(properties().order->GetStringSelection(), "Guard");
    // 300 lies above the 0 to 256 range: no step is added, the status bar names the range and the
    // field goes back to 256.
    typeHealth("300");
    EXPECT_EQ(session().history().position(), steps + 1) << "a health past 256 is refused";
    EXPECT_NE(frame->GetStatusBar()->GetStatusText(1).Find("0 to 256"), wxNOT_FOUND);
    EXPECT_EQ(properties().health->GetValue(), "256");
    // A percentage is taken of 256: 25% gives 256 × 25 / 100 = 64 for both selected objects.
    typeHealth("25%");
    EXPECT_EQ(document().findObject(idAt(kYardCell))->health, 64);
    EXPECT_EQ(properties().healthPercent->GetLabel(), "25%");
}

// The unit pools and structure counts follow every edit and its undo.
TEST_F(PropertiesPanelTest, ReadoutsFollowEveryEdit) {
    ASSERT_TRUE(startEditor());
    showProperties();
    // Before any edit, the demo has 2 of 2 saboteurs and 3 Atreides structures.
    EXPECT_EQ(unwrapped(*properties().unitPools), "Units 7/80, Air 0/11, Saboteurs 2/2");
    EXPECT_EQ(unwrapped(*properties().structureCounts), "Structures: Harkonnen 2, Atreides 3");
    // Deleting the Scout and the Yard lowers the saboteur count to 1 and the Atreides structures
    // to 2, while Units stays at 7.
    session().apply(cDeleteObjects{{idAt(kScoutCell), idAt(kYardCell)}});
    EXPECT_EQ(unwrapped(*properties().unitPools), "Units 7/80, Air 0/11, Saboteurs 1/2");
    EXPECT_EQ(unwrapped(*properties().structureCounts), "Structures: Harkonnen 2, Atreides 2");
    // Undo must refresh the readout as well, bringing back Saboteurs 2/2.
    session().undo();
    EXPECT_EQ(unwrapped(*properties().unitPools), "Units 7/80, Air 0/11, Saboteurs 2/2");
}

} // namespace
