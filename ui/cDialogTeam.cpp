/*
 * Edits one team row in a modal dialog. It has three choices filled from the game's house, team
 * action and movement names, and two text fields for the unit counts. setTeam loads an existing
 * row into the controls; without it the count fields keep 6 and 8. onDone gathers the controls
 * into a cTeamRow and keeps the dialog open with a message while the row is refused; otherwise it
 * stores the row in `result` and accepts.
 */
#include "ui/cDialogTeam.h"

#include "edit/cTextValue.h"
#include "game/cGameNames.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

// The name lists are held as members because setTeam may append to the movement list and onDone
// checks the house against the house list.
cDialogTeam::cDialogTeam(wxWindow* parent, const wxString& title, const cGameNames& names)
    : cRowEditorDialog(parent, title, wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX),
      mHouseNames(names.houses()), mActionNames(names.teamActions()), mMovementNames(names.movements()) {
    mChoiceHouse = makeChoice(1001, mHouseNames, "mChoiceHouse");
    mChoiceAI = makeChoice(1003, mActionNames, "mChoiceAI");
    mChoiceUnitType = makeChoice(1004, mMovementNames, "mChoiceUnitType");
    mTextMinUnits = new wxTextCtrl(this, 1005, "6", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                   "mTextMinUnits");
    mTextMaxUnits = new wxTextCtrl(this, 1006, "8", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                   "mTextMaxUnits");
    wxFlexGridSizer* fields = fieldGrid();
    addField(fields, "House", "houseLabel", mChoiceHouse);
    addField(fields, "AI Mode", "aiModeLabel", mChoiceAI);
    addField(fields, "Unit Type", "unitTypeLabel", mChoiceUnitType);
    addField(fields, "Minimum Units", "minimumUnitsLabel", mTextMinUnits);
    addField(fields, "Maximum Units", "maximumUnitsLabel", mTextMaxUnits);
    mButtonDone = new wxButton(this, 1014, "Done", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "mButtonDone");
    mButtonCancel = new wxButton(this, 1013, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 "mButtonCancel");
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogTeam::onDone, this);
    SetTitle("Halvex - Team");
    layOut(fields, mButtonDone, mButtonCancel);
}

void cDialogTeam::setTeam(const cTeamRow& row) {
    selectIgnoringCase(mChoiceHouse, mHouseNames, row.house);
    selectIgnoringCase(mChoiceAI, mActionNames, row.action);
    // A name the game does not know is offered as written beside the game's own.
    if (cTextValue::findIgnoringCase(mMovementNames, row.movement) < 0 &&
        mMovementNames.size() == mChoiceUnitType->GetCount()) {
        // The append happens only while the list and the choice hold the same count, so an item's
        // index in the choice stays its index in mMovementNames. For example, with five known
        // names an unknown row.movement becomes a sixth item, which the next selection picks at
        // index 5.
        mMovementNames.push_back(row.movement);
        mChoiceUnitType->Append(shownText(row.movement));
    }
    selectIgnoringCase(mChoiceUnitType, mMovementNames, row.movement);
    mTextMinUnits->ChangeValue(shownText(row.minUnits));
    mTextMaxUnits->ChangeValue(shownText(row.maxUnits));
}

// The checks run house first, then the row's own refusal text. Either failure shows a message and
// returns with the dialog still open, so the user can correct the row.
void cDialogTeam::onDone(wxCommandEvent&) {
    cTeamRow chosen{selectedText(mChoiceHouse), selectedText(mChoiceAI), selectedText(mChoiceUnitType),
                    narrowText(mTextMinUnits->GetValue()), narrowText(mTextMaxUnits->GetValue())};
    if (!chosen.namesHouse(mHouseNames)) {
        cUserPrompts::messageBox("Choose the house of the team.", "Halvex - Team", wxOK | wxICON_INFORMATION, this);
        return;
    }
    if (!chosen.refusal().empty()) {
        cUserPrompts::messageBox(chosen.refusal(), "Halvex - Team", wxOK | wxICON_INFORMATION, this);
        return;
    }
    result = chosen;
    accept();
}
