#pragma once

#include "edit/cHouseSettings.h"
#include "ui/cDialogBase.h"

class cSession;

#include <map>

class wxButton;
class wxCheckBox;
class wxListBox;
class wxTextCtrl;

// "Halvex - House Editor": credits, quota, unit limit and human/computer of
// the six houses, edited in a working copy and written back on "Done".
class cDialogHouses : public cDialogBase {
public:
    cDialogHouses(wxWindow* parent, const wxString& title, cSession& session);

    wxListBox* listBox = nullptr;
    wxCheckBox* mCheckHuman = nullptr;
    wxTextCtrl* mEditQuota = nullptr;
    wxTextCtrl* mEditCredits = nullptr;
    wxTextCtrl* mEditMaxUnits = nullptr;
    wxButton* mButtonDone = nullptr;
    wxButton* mButtonCancel = nullptr;

private:
    void createControls();
    void buildWorkingCopy();
    void layOut();
    void showCurrent();
    // Takes the typed values of the shown house; false (with a message) when one cannot be taken.
    bool storeCurrent();
    void onSelect(wxCommandEvent& event);
    void onDone(wxCommandEvent& event);

    std::map<int, cHouseSettings> mSettings;
    // The settings as the dialog opened, to tell what the user changed.
    std::map<int, cHouseSettings> mBefore;
    int mCurrent = 0;
    cSession& mSession;
};
