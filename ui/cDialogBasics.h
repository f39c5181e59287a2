#pragma once

#include "ui/cDialogBase.h"

class cSession;

class wxButton;
class wxCheckListBox;
class wxNotebook;
class wxRadioButton;
class wxTextCtrl;

// "Halvex - Scenario Basics": time-out, map scale, lose and win conditions
// and the three mission pictures of the current scenario, written on "Done".
class cDialogBasics : public cDialogBase {
public:
    cDialogBasics(wxWindow* parent, const wxString& title, cSession& session);

    wxNotebook* notebook = nullptr;
    wxTextCtrl* timeOutEdit = nullptr;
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
    void fill();
    void onDone(wxCommandEvent& event);

    // GTK keeps one button of a group selected; this hidden third one stands
    // for a map scale that no button shows.
    wxRadioButton* mScaleNeither = nullptr;
    cSession& mSession;
};
