#include "ui/cDialogReinforcement.h"

#include "game/cGameNames.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kOfferedUnitTypes = 18;

} // namespace

cDialogReinforcement::cDialogReinforcement(wxWindow* parent, const wxString& title, const cGameNames& names)
    : cRowEditorDialog(parent, title, wxCAPTION | wxCLOSE_BOX), mHouseNames(names.houses()),
      mUnitNames(names.unitTypes(kOfferedUnitTypes)), mLocationNames(cGameNames::locations()) {
    new wxStaticText(this, 1007, "House", wxPoint(14, 12), wxDefaultSize, 0, "houseLabel");
    mChoiceHouse = makeChoice(1008, wxPoint(80, 9), wxSize(166, 23), mHouseNames, "mChoiceHouse");
    new wxStaticText(this, 1013, "Unit Type", wxPoint(14, 46), wxDefaultSize, 0, "unitTypeLabel");
    mChoiceUnit = makeChoice(1012, wxPoint(80, 43), wxSize(166, 23), mUnitNames, "mChoiceUnit");
    new wxStaticText(this, 1015, "Direction", wxPoint(14, 83), wxDefaultSize, 0, "directionLabel");
    mChoiceDirection = makeChoice(1016, wxPoint(80, 81), wxSize(166, 23), mLocationNames, "mChoiceDirection");
    new wxStaticText(this, 1017, "Timer", wxPoint(14, 119), wxDefaultSize, 0, "timerLabel");
    mTimer = new wxTextCtrl(this, 1019, "10", wxPoint(80, 119), wxSize(40, 19), 0, wxDefaultValidator, "mTimer");
    mRepeat = new wxCheckBox(this, 1018, "Repeat Delivery", wxPoint(79, 153), wxSize(122, 19), 0, wxDefaultValidator,
                             "mRepeat");
    mButtonDone =
        new wxButton(this, 1009, "Done", wxPoint(55, 179), wxSize(69, 22), 0, wxDefaultValidator, "mButtonDone");
    mButtonCancel =
        new wxButton(this, 1010, "Cancel", wxPoint(146, 179), wxSize(69, 22), 0, wxDefaultValidator, "mButtonCancel");
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogReinforcement::onAccept, this);
    mButtonCancel->Bind(wxEVT_BUTTON, &cDialogReinforcement::onCancelButton, this);
    SetTitle("Halvex - Reinforcement");
    place(wxSize(286, 241));
}

void cDialogReinforcement::load(const cReinforcementText& text) {
    selectIgnoringCase(mChoiceHouse, mHouseNames, text.house);
    selectIgnoringCase(mChoiceUnit, mUnitNames, text.unitType);
    selectIgnoringCase(mChoiceDirection, mLocationNames, text.direction);
    mTimer->ChangeValue(shownText(text.time));
    mRepeat->SetValue(text.repeats());
}

void cDialogReinforcement::onAccept(wxCommandEvent&) {
    cReinforcementText chosen{mRepeat->GetValue() ? "True" : "False", narrowText(mTimer->GetValue()),
                              selectedText(mChoiceDirection), selectedText(mChoiceUnit), selectedText(mChoiceHouse)};
    if (!chosen.namesHouse(mHouseNames)) {
        cUserPrompts::messageBox("Choose the house that receives the reinforcement.", "Halvex - Reinforcement",
                                 wxOK | wxICON_INFORMATION, this);
        return;
    }
    if (!chosen.refusal().empty()) {
        cUserPrompts::messageBox(chosen.refusal(), "Halvex - Reinforcement", wxOK | wxICON_INFORMATION, this);
        return;
    }
    result = chosen;
    accept();
}
