#pragma once

#include "ui/cDialogBase.h"

#include <string>

class cSession;
class wxSizer;

class wxButton;
class wxCheckListBox;
class wxNotebook;
class wxRadioButton;
class wxTextCtrl;

// "Halvex - Scenario Basics": time-out, seed, map scale (each choice named
// with the play area the game's table gives it), lose and win conditions
// and the three mission pictures of the current scenario, written on "Done".
class cDialogBasics : public cDialogBase {
public:
    cDialogBasics(wxWindow* parent, const wxString& title, cSession& session);

    wxNotebook* notebook = nullptr;
    wxTextCtrl* timeOutEdit = nullptr;
    wxTextCtrl* seedEdit = nullptr;
    wxRadioButton* scale0Button = nullptr;
    wxRadioButton* scale1Button = nullptr;
    wxRadioButton* mScale2 = nullptr;
    wxCheckListBox* loseFlagList = nullptr;
    wxCheckListBox* winFlagList = nullptr;
    wxTextCtrl* mPictureLose = nullptr;
    wxTextCtrl* mPictureWin = nullptr;
    wxTextCtrl* mPictureBrief = nullptr;
    wxButton* mButtonDone = nullptr;
    wxButton* mButtonCancel = nullptr;

private:
    void createControls();
    wxSizer* createMissionPage(wxWindow* page);
    wxSizer* createPicturesPage(wxWindow* page);
    // "1: 32x32": the scale and the size of its play area.
    std::string scaleLabel(int scale) const;
    void fill();
    void onDone(wxCommandEvent& event);

    // GTK keeps one button of a group selected; this hidden third one stands
    // for a map scale that no button shows.
    wxRadioButton* mScaleNeither = nullptr;
    cSession& mSession;
};
