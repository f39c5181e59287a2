#include "ui/cDialogTeam.h"

#include "edit/cTextValue.h"
#include "game/cGameNames.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

cDialogTeam::cDialogTeam(wxWindow* parent, const wxString& title, const cGameNames& names)
    : cRowEditorDialog(parent, title, wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX),
      mHouseNames(names.houses()), mActionNames(names.teamActions()), mMovementNames(names.movements()) {
    mChoiceHouse = makeChoice(1001, wxPoint(104, 8), wxSize(150, 26), mHouseNames, "mChoiceHouse");
    new wxStaticText(this, 1002, "House", wxPoint(8, 12), wxDefaultSize, 0, "houseLabel");
    mChoiceAI = makeChoice(1003, wxPoint(104, 38), wxSize(150, 26), mActionNames, "mChoiceAI");
    mChoiceUnitType = makeChoice(1004, wxPoint(104, 68), wxSize(150, 26), mMovementNames, "mChoiceUnitType");
    mTextMinUnits =
        new wxTextCtrl(this, 1005, "6", wxPoint(104, 98), wxSize(60, 24), 0, wxDefaultValidator, "mTextMinUnits");
    mTextMaxUnits =
        new wxTextCtrl(this, 1006, "8", wxPoint(104, 126), wxSize(60, 24), 0, wxDefaultValidator, "mTextMaxUnits");
    new wxStaticText(this, 1008, "AI Mode", wxPoint(8, 42), wxDefaultSize, 0, "aiModeLabel");
    new wxStaticText(this, 1009, "Unit Type", wxPoint(8, 72), wxDefaultSize, 0, "unitTypeLabel");
    new wxStaticText(this, 1010, "Minimum Units", wxPoint(8, 102), wxDefaultSize, 0, "minimumUnitsLabel");
    new wxStaticText(this, 1011, "Maximum Units", wxPoint(8, 130), wxDefaultSize, 0, "maximumUnitsLabel");
    mButtonCancel =
        new wxButton(this, 1013, "Cancel", wxPoint(140, 158), wxSize(90, 28), 0, wxDefaultValidator, "mButtonCancel");
    mButtonDone =
        new wxButton(this, 1014, "Done", wxPoint(30, 158), wxSize(90, 28), 0, wxDefaultValidator, "mButtonDone");
    mButtonCancel->Bind(wxEVT_BUTTON, &cDialogTeam::onCancelButton, this);
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogTeam::onDone, this);
    SetTitle("Halvex - Team");
    place(wxSize(271, 207));
}

void cDialogTeam::setTeam(const cTeamRow& row) {
    selectIgnoringCase(mChoiceHouse, mHouseNames, row.house);
    selectIgnoringCase(mChoiceAI, mActionNames, row.action);
    // A name the game does not know is offered as written beside the game's own.
    if (cTextValue::findIgnoringCase(mMovementNames, row.movement) < 0 &&
        mMovementNames.size() == mChoiceUnitType->GetCount()) {
        mMovementNames.push_back(row.movement);
        mChoiceUnitType->Append(shownText(row.movement));
    }
    selectIgnoringCase(mChoiceUnitType, mMovementNames, row.movement);
    mTextMinUnits->ChangeValue(shownText(row.minUnits));
    mTextMaxUnits->ChangeValue(shownText(row.maxUnits));
}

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
