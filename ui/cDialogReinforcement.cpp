/*
 * Edits the fields of one reinforcement row in a modal dialog: house, unit type and direction as
 * choices, the timer as text, and repeat as a check box. The caller may call load() with a row's
 * texts first. Done builds a cReinforcementText from the controls and refuses with a message while
 * the house is missing or the text has a refusal. Otherwise it stores the text in `result` and
 * accepts.
 */
#include "ui/cDialogReinforcement.h"

#include "game/cGameNames.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

// How many unit type names are requested from names.unitTypes for the unit choice.
constexpr int kOfferedUnitTypes = 18;

} // namespace

cDialogReinforcement::cDialogReinforcement(wxWindow* parent, const wxString& title, const cGameNames& names)
    : cRowEditorDialog(parent, title, wxCAPTION | wxCLOSE_BOX), mHouseNames(names.houses()),
      mUnitNames(names.unitTypes(kOfferedUnitTypes)), mLocationNames(cGameNames::locations()) {
    mChoiceHouse = makeChoice(1008, mHouseNames, "mChoiceHouse");
    mChoiceUnit = makeChoice(1012, mUnitNames, "mChoiceUnit");
    mChoiceDirection = makeChoice(1016, mLocationNames, "mChoiceDirection");
    // A new row starts with the timer text "10" until load() replaces it.
    mTimer = new wxTextCtrl(this, 1019, "10", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "mTimer");
    mRepeat = new wxCheckBox(this, 1018, "Repeat Delivery", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                             "mRepeat");
    wxFlexGridSizer* fields = fieldGrid();
    addField(fields, "House", "houseLabel", mChoiceHouse);
    addField(fields, "Unit Type", "unitTypeLabel", mChoiceUnit);
    addField(fields, "Direction", "directionLabel", mChoiceDirection);
    addField(fields, "Timer", "timerLabel", mTimer);
    // The empty cell under the labels puts the check box in the field column.
    fields->AddSpacer(0);
    fields->Add(mRepeat);
    mButtonDone = new wxButton(this, 1009, "Done", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "mButtonDone");
    mButtonCancel = new wxButton(this, 1010, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 "mButtonCancel");
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogReinforcement::onAccept, this);
    SetTitle("Halvex - Reinforcement");
    layOut(fields, mButtonDone, mButtonCancel);
}

void cDialogReinforcement::load(const cReinforcementText& text) {
    selectIgnoringCase(mChoiceHouse, mHouseNames, text.house);
    selectIgnoringCase(mChoiceUnit, mUnitNames, text.unitType);
    selectIgnoringCase(mChoiceDirection, mLocationNames, text.direction);
    mTimer->ChangeValue(shownText(text.time));
    mRepeat->SetValue(text.repeats());
}

void cDialogReinforcement::onAccept(wxCommandEvent&) {
    // Fields are given in the order repeat, timer, direction, unit type, house; the check box
    // becomes exactly "True" or "False".
    cReinforcementText chosen{mRepeat->GetValue() ? "True" : "False", narrowText(mTimer->GetValue()),
                              selectedText(mChoiceDirection), selectedText(mChoiceUnit), selectedText(mChoiceHouse)};
    // The house is checked first, because a house text that matched no entry in load() leaves the
    // house choice empty.
    if (!chosen.namesHouse(mHouseNames)) {
        cUserPrompts::messageBox("Choose the house that receives the reinforcement.", "Halvex - Reinforcement",
                                 wxOK | wxICON_INFORMATION, this);
        return;
    }
    if (!chosen.refusal().empty()) {
        cUserPrompts::messageBox(chosen.refusal(), "Halvex - Reinforcement", wxOK | wxICON_INFORMATION, this);
        return;
    }
    // `result` changes only on acceptance, so a cancelled dialog leaves it as it was constructed.
    result = chosen;
    accept();
}
