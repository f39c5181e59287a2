#pragma once

#include "ui/cDialogBase.h"

#include <functional>

class cSession;

class wxButton;
class wxStaticText;
class wxTextCtrl;

// "Halvex - New Scenario", modeless: every change of the seed text previews
// what Create makes on the seed (cSession::makeNewScenario); "Create" starts a new empty
// scenario with that seed, the close box ends the preview.
class cDialogNewScenario : public cDialogBase {
public:
    cDialogNewScenario(wxWindow* parent, const wxString& title, cSession& session);

    // Asked before "Create" replaces the open scenario; false keeps it.
    std::function<bool()> confirmDiscardChanges;
    int seedAtOpen = 0;
    bool created = false;
    wxButton* buttonDone = nullptr;
    wxButton* buttonCancel = nullptr;
    wxTextCtrl* seedEdit = nullptr;
    wxStaticText* seedLabel = nullptr;

private:
    void onPreview(wxCommandEvent& event);
    void onCreate(wxCommandEvent& event);
    void onCloseBox(wxCloseEvent& event);
    void onCancel(wxCommandEvent& event);
    void onKey(wxKeyEvent& event);
    int typedSeed() const;
    cSession& mSession;
};
