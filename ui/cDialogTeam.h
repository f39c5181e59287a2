#pragma once

#include "edit/cTeamRow.h"
#include "ui/cRowEditorDialog.h"

#include <string>
#include <vector>

class cGameNames;
class wxButton;
class wxChoice;
class wxTextCtrl;

// "Halvex - Team": edits one team row. After its modal loop the caller reads
// `cancelled` and `result`.
class cDialogTeam : public cRowEditorDialog {
public:
    cDialogTeam(wxWindow* parent, const wxString& title, const cGameNames& names);

    // Selects each choice's item equal to the row's text ignoring case (none
    // when nothing matches) and fills the two number fields.
    void setTeam(const cTeamRow& row);

    cTeamRow result;

    wxChoice* mChoiceHouse = nullptr;
    wxChoice* mChoiceAI = nullptr;
    wxChoice* mChoiceUnitType = nullptr;
    wxTextCtrl* mTextMinUnits = nullptr;
    wxTextCtrl* mTextMaxUnits = nullptr;
    wxButton* mButtonCancel = nullptr;
    wxButton* mButtonDone = nullptr;

private:
    void onDone(wxCommandEvent& event);

    std::vector<std::string> mHouseNames;
    std::vector<std::string> mActionNames;
    std::vector<std::string> mMovementNames;
};
