#pragma once

#include "ui/cDialogBase.h"

class cSession;

#include <string>
#include <vector>

class wxButton;
class wxListCtrl;
class wxListEvent;

// "Halvex - Choam": the starport stock, one row per unit type 0-17; a row's
// count is changed by activating it, and "Done" writes the non-zero counts.
class cDialogChoam : public cDialogBase {
public:
    cDialogChoam(wxWindow* parent, const wxString& title, cSession& session);

    wxListCtrl* stockList = nullptr;
    wxButton* newButton = nullptr;
    wxButton* mButtonDone = nullptr;
    wxButton* mButtonCancel = nullptr;

private:
    void fill();
    void onActivated(wxListEvent& event);
    void onDone(wxCommandEvent& event);

    std::vector<std::string> mUnitNames;
    std::vector<std::string> mCountsBefore;
    cSession& mSession;
};
