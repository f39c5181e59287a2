/*
 * Builds the properties panel and keeps it in step with the session. build makes a two-column grid
 * of choices and a health field and binds each to a handler that applies one cSetObjectFields to
 * the whole selection. refresh fills the fields from cSelectionFields and the readouts from
 * cScenarioCounts. It runs on session changes only while the panel is shown, and Show catches up
 * when the panel appears. Every choice keeps kMixed at item 0, so item k + 1 stands for value k in
 * showShared and in the handlers alike.
 */
#include "ui/cPropertiesPanel.h"

#include "edit/cScenarioCounts.h"
#include "edit/cSelectionFields.h"
#include "edit/cSetObjectFields.h"
#include "game/cActionType.h"
#include "game/cGameNames.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cToolPalette.h"
#include "ui/textConversion.h"

#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Space in pixels between grid cells and between stacked rows.
constexpr int kGap = 3;
// The side panel's border around the properties.
constexpr int kBorder = 4;
// The first item of every choice: the objects differ in the field.
const wxString kMixed = wxString::FromUTF8("\xE2\x80\x94");
// Clockwise from north, as cSelectionFields counts directions.
const char* const kDirections[cSelectionFields::directionCount] = {
    "\xE2\x86\x91 N", "\xE2\x86\x97 NE", "\xE2\x86\x92 E", "\xE2\x86\x98 SE",
    "\xE2\x86\x93 S", "\xE2\x86\x99 SW", "\xE2\x86\x90 W", "\xE2\x86\x96 NW"};

// Puts the label in the first column and the choice in the second, stretched to fill the growable
// column. The choice starts with only kMixed, and the caller appends the values.
wxChoice* addChoice(wxWindow* parent, wxFlexGridSizer& grid, const char* label, const char* name) {
    grid.Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, name);
    choice->Append(kMixed);
    grid.Add(choice, 1, wxEXPAND);
    return choice;
}

// Item 0 is "—": a shared value k shows as item k + 1.
void showShared(wxChoice& choice, const std::optional<int>& value) {
    // For example, a shared value 2 selects item 3. With 9 items, a value of 8 would need item 9,
    // which is not less than 9, so item 0 is shown. No shared value also shows item 0.
    choice.SetSelection(value && *value + 1 < static_cast<int>(choice.GetCount()) ? *value + 1 : 0);
}

} // namespace

cPropertiesPanel::cPropertiesPanel(wxWindow* parent, cSession& session, std::function<void(const std::string&)> tell)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "properties"),
      mSession(session), mTell(std::move(tell)) {
    // The frame is black behind the map: the labels need the system's own panel colour to be read.
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // The widgets must exist before the subscription can call refresh.
    build();
    Hide();
    // Only these three changes touch what the panel shows, and a hidden panel skips them.
    mSubscription = mSession.subscribe([this](cSessionChange change) {
        if (IsShown() && (change == cSessionChange::SelectionChanged || change == cSessionChange::DocumentEdited ||
                          change == cSessionChange::DocumentReplaced))
            refresh();
    });
}

// While hidden the panel lets edits pass unread: showing it catches up.
bool cPropertiesPanel::Show(bool show) {
    // wxPanel::Show returns false when the window was already in the asked state, so refresh runs
    // only on a real change to shown.
    const bool changed = wxPanel::Show(show);
    if (changed && show)
        refresh();
    return changed;
}

// The subscribed lambda captures this, so it must be removed before the panel goes.
cPropertiesPanel::~cPropertiesPanel() { mSession.unsubscribe(mSubscription); }

void cPropertiesPanel::build() {
    const cGameNames& names = mSession.game().names();
    heading = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "propertiesHeading");
    auto* grid = new wxFlexGridSizer(2, kGap, kGap);
    grid->AddGrowableCol(1);

    house = addChoice(this, *grid, "House", "propertiesHouse");
    // Houses are appended in index order, so item index + 1 is house index, which onHouse undoes
    // by subtracting 1.
    for (int index = 0; index < cScenario::houseCount; ++index)
        house->Append(shownText(names.houseName(index)));
    house->Bind(wxEVT_CHOICE, &cPropertiesPanel::onHouse, this);

    grid->Add(new wxStaticText(this, wxID_ANY, "Health"), 0, wxALIGN_CENTER_VERTICAL);
    auto* healthRow = new wxBoxSizer(wxHORIZONTAL);
    health = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(60, -1), wxTE_PROCESS_ENTER,
                            wxDefaultValidator, "propertiesHealth");
    health->SetToolTip("0 to 256 as the game stores it, or a percentage such as 75%; Enter applies");
    health->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { onHealth(); });
    // Leaving the field applies it as Enter does. Skip lets the default focus handling go on.
    health->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        onHealth();
        event.Skip();
    });
    healthPercent = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "propertiesPercent");
    healthRow->Add(health, 0, wxRIGHT, kGap);
    healthRow->Add(healthPercent, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(healthRow, 1, wxEXPAND);

    facing = addChoice(this, *grid, "Facing", "propertiesFacing");
    for (const char* direction : kDirections)
        facing->Append(wxString::FromUTF8(direction));
    facing->Bind(wxEVT_CHOICE, &cPropertiesPanel::onFacing, this);

    order = addChoice(this, *grid, "Order", "propertiesOrder");
    // Actions are appended in index order, which onOrder relies on when it subtracts 1.
    for (int action = 0; action < cActionType::count; ++action)
        order->Append(shownText(names.actionName(action)));
    order->Bind(wxEVT_CHOICE, &cPropertiesPanel::onOrder, this);

    unitPools = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "unitPools");
    structureCounts = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "structureCounts");

    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(heading, 0, wxBOTTOM, kGap);
    layout->Add(grid, 0, wxEXPAND);
    layout->Add(unitPools, 0, wxTOP, 2 * kGap);
    layout->Add(structureCounts, 0, wxTOP, kGap);
    SetSizer(layout);
}

void cPropertiesPanel::refresh() {
    showFields();
    showReadouts();
    Layout();
}

void cPropertiesPanel::showFields() {
    const cSelectionFields fields = cSelectionFields::of(mSession.document(), mSession.selection());
    const size_t count = fields.units + fields.structures;
    heading->SetLabel(count == 0   ? wxString("Nothing selected")
                      : count == 1 ? wxString("1 selected")
                                   : wxString::Format("%zu selected", count));
    // House and health apply to structures too; facing and order need at least one unit.
    house->Enable(count > 0);
    health->Enable(count > 0);
    facing->Enable(fields.units > 0);
    order->Enable(fields.units > 0);
    showShared(*house, fields.house);
    showShared(*facing, fields.direction);
    showShared(*order, fields.action ? std::optional<int>(*fields.action) : std::nullopt);
    const bool shared = count > 0 && fields.health;
    // ChangeValue does not send a text event. Nothing selected leaves the field empty, and
    // differing values show kMixed.
    health->ChangeValue(shared ? wxString::Format("%u", unsigned(*fields.health)) : count > 0 ? kMixed : wxString());
    healthPercent->SetLabel(shared ? wxString::Format("%d%%", cSelectionFields::percentOf(*fields.health))
                                   : wxString());
}

void cPropertiesPanel::showReadouts() {
    const cScenarioCounts counts(mSession.document());
    unitPools->SetLabel(shownText(counts.poolText()));
    structureCounts->SetLabel(shownText("Structures: " + counts.structureText(mSession.game().names())));
    // The side panel is as wide as the palette: longer readouts wrap.
    const int width = cToolPalette::paletteWidth() - 2 * kBorder;
    unitPools->Wrap(width);
    structureCounts->Wrap(width);
}

void cPropertiesPanel::onHouse(wxCommandEvent&) {
    // Item 0 changes nothing. Otherwise only the house is set, and the other fields stay empty so
    // they are left as they are.
    if (house->GetSelection() > 0)
        mSession.apply(cSetObjectFields{mSession.selection(), {}, {}, {}, house->GetSelection() - 1});
}

// Applied when Enter is pressed or the field loses the focus; text that
// still reads as shown changes nothing.
void cPropertiesPanel::onHealth() {
    const std::string typed = narrowText(health->GetValue());
    // A field still reading kMixed, for example when focus leaves it untouched, applies nothing.
    if (mSession.selection().empty() || typed == narrowText(kMixed))
        return;
    const std::optional<uint16_t> value = cSelectionFields::healthFrom(typed);
    if (!value) {
        if (mTell)
            mTell("Health is 0 to 256 as the game stores it, or a percentage such as 75%.");
        // Puts back the shown value in place of the text that could not be read.
        showFields();
        return;
    }
    mSession.apply(cSetObjectFields{mSession.selection(), *value, {}, {}, {}});
    // The field is rewritten from the selection, so a typed percentage reads back as the stored
    // number.
    showFields();
}

void cPropertiesPanel::onFacing(wxCommandEvent&) {
    if (facing->GetSelection() > 0)
        mSession.apply(
            cSetObjectFields{mSession.selection(), {}, cSelectionFields::facingOf(facing->GetSelection() - 1), {}, {}});
}

void cPropertiesPanel::onOrder(wxCommandEvent&) {
    if (order->GetSelection() > 0)
        mSession.apply(
            cSetObjectFields{mSession.selection(), {}, {}, static_cast<uint16_t>(order->GetSelection() - 1), {}});
}
