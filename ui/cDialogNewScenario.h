#pragma once

#include "ui/cDialogBase.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

// "Halvex - New Scenario", modeless: every change of the seed text previews
// its landscape on the current scenario; "Create" starts a new empty scenario
// with that seed, the close box puts the seed of the opening back.
class cDialogNewScenario : public cDialogBase {
public:
    cDialogNewScenario(wxWindow* parent, const wxString& title);

    int seedAtOpen = 0;
    bool created = false;
    wxButton* buttonDone = nullptr;
    wxTextCtrl* WxEdit1 = nullptr;
    wxStaticText* WxStaticText1 = nullptr;

private:
    void onPreview(wxCommandEvent& event);
    void onCreate(wxCommandEvent& event);
    void onCloseBox(wxCloseEvent& event);
    void rebuildWithSeed(int seed);
    void repaintViews();
};
