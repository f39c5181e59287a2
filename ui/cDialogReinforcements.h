#pragma once

#include "ui/cDialogBase.h"

class cSession;

class wxButton;
class wxListCtrl;
class wxListEvent;
struct cReinforcementText;

// "Halvex - Reinforcements": the scenario's timed deliveries as rows, which
// replace the scenario's reinforcements on "Done".
class cDialogReinforcements : public cDialogBase {
public:
    cDialogReinforcements(wxWindow* parent, const wxString& title, cSession& session);

    wxListCtrl* reinforcementList = nullptr;
    wxButton* newButton = nullptr;
    wxButton* mButtonDone = nullptr;
    wxButton* mButtonCancel = nullptr;

private:
    void fill();
    cReinforcementText row(long index) const;
    void setRow(long index, const cReinforcementText& text);

    void onNew(wxCommandEvent& event);
    void onDone(wxCommandEvent& event);
    void onActivated(wxListEvent& event);
    cSession& mSession;
};
