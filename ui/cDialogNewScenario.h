#pragma once

#include "ui/cDialogBase.h"

#include <functional>

class cSession;

class wxButton;
class wxStaticText;
class wxTextCtrl;

// "Halvex - New Scenario", modeless: every change of the seed text previews
// its landscape on a copy of the open scenario; "Create" starts a new empty
// scenario with that seed, the close box ends the preview.
class cDialogNewScenario : public cDialogBase {
public:
    cDialogNewScenario(wxWindow* parent, const wxString& title, cSession& session);

    // Asked before "Create" replaces the open scenario; false keeps it.
    std::function<bool()> confirmDiscardChanges;
    int seedAtOpen = 0;
    bool created = false;
    wxButton* buttonDone = nullptr;
    wxTextCtrl* seedEdit = nullptr;
    wxStaticText* seedLabel = nullptr;

private:
    void onPreview(wxCommandEvent& event);
    void onCreate(wxCommandEvent& event);
    void onCloseBox(wxCloseEvent& event);
    int typedSeed() const;
    cSession& mSession;
};
