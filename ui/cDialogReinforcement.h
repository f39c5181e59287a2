#pragma once

#include "edit/cReinforcementText.h"
#include "ui/cRowEditorDialog.h"

#include <string>
#include <vector>

class cGameNames;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

// "Halvex - Reinforcement": edits one reinforcement row. After its modal loop
// the caller reads `cancelled` and `result`.
class cDialogReinforcement : public cRowEditorDialog {
public:
    cDialogReinforcement(wxWindow* parent, const wxString& title, const cGameNames& names);

    // Selects each choice's entry equal to the text ignoring case (none when
    // nothing matches), the timer text, and the check box for exactly "True".
    void load(const cReinforcementText& text);

    cReinforcementText result;

    wxChoice* mChoiceHouse = nullptr;
    wxChoice* mChoiceUnit = nullptr;
    wxChoice* mChoiceDirection = nullptr;
    wxTextCtrl* mTimer = nullptr;
    wxCheckBox* mRepeat = nullptr;
    wxButton* mButtonDone = nullptr;
    wxButton* mButtonCancel = nullptr;

private:
    void onAccept(wxCommandEvent& event);

    std::vector<std::string> mHouseNames;
    std::vector<std::string> mUnitNames;
    std::vector<std::string> mLocationNames;
};
