#include "ui/cDialogBasics.h"

#include "edit/cBasicsValues.h"
#include "game/cGameExe.h"
#include "model/cScenario.h"
#include "render/cScreenPlayfield.h"
#include "resources/cResources.h"
#include "session/cSession.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const wxString kLoseItems[] = {"AI has no structures", "Human has structures", "Human reached credit quota",
                               "Map timeout reached"};
const wxString kWinItems[] = {"AI has no structures", "Human has no structures", "Human reached credit quota",
                              "Map timeout reached"};

} // namespace

cDialogBasics::cDialogBasics(wxWindow* parent, const wxString& title, cSession& session)
    : cDialogBase(parent, title, wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX), mSession(session) {
    createControls();
    fill();
}

void cDialogBasics::createControls() {
    notebook = new wxNotebook(this, 1001, wxPoint(4, 4), wxSize(415, 270), 0, "notebook");
    auto* mission = new wxPanel(notebook, 1002, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    auto* pictures = new wxPanel(notebook, 1003, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    notebook->AddPage(mission, "Mission");
    notebook->AddPage(pictures, "Pictures");

    new wxStaticBox(mission, 1009, "", wxPoint(8, 4), wxSize(190, 60), 0, "groupBox");
    new wxStaticText(mission, 1010, "Timeout", wxPoint(18, 30), wxDefaultSize, 0, "Timeout");
    timeOutEdit = new wxTextCtrl(mission, 1011, "0", wxPoint(80, 26), wxSize(100, 24), 0, wxDefaultValidator, "timeOutEdit");
    new wxStaticBox(mission, 1017, "Map Scale", wxPoint(206, 4), wxSize(190, 60), 0, "groupBox");
    scale0Button = new wxRadioButton(mission, 1019, "Scale 0", wxPoint(214, 30), wxDefaultSize, wxRB_GROUP,
                                       wxDefaultValidator, "scale0Button");
    scale1Button = new wxRadioButton(mission, 1020, "Scale 1", wxPoint(274, 30), wxDefaultSize, 0, wxDefaultValidator,
                                       "scale1Button");
    mScale2 = new wxRadioButton(mission, wxID_ANY, "Scale 2", wxPoint(334, 30), wxDefaultSize, 0, wxDefaultValidator,
                                "mScale2");
    mScaleNeither = new wxRadioButton(mission, wxID_ANY, "", wxPoint(0, 0), wxSize(1, 1));
    mScaleNeither->Hide();
    new wxStaticBox(mission, 1005, "Lose Flags", wxPoint(8, 70), wxSize(190, 150), 0, "groupBox");
    loseFlagList = new wxCheckListBox(mission, 1006, wxPoint(16, 92), wxSize(174, 120), 4, kLoseItems, 0,
                                         wxDefaultValidator, "loseFlagList");
    new wxStaticBox(mission, 1007, "Win Flags", wxPoint(206, 70), wxSize(190, 150), 0, "groupBox");
    winFlagList = new wxCheckListBox(mission, 1008, wxPoint(214, 92), wxSize(174, 120), 4, kWinItems, 0,
                                         wxDefaultValidator, "winFlagList");

    new wxStaticText(pictures, 1022, "Win", wxPoint(16, 24), wxDefaultSize, 0, "winLabel");
    new wxStaticText(pictures, 1023, "Brief", wxPoint(16, 60), wxDefaultSize, 0, "briefLabel");
    new wxStaticText(pictures, 1027, "Lose", wxPoint(16, 96), wxDefaultSize, 0, "loseLabel");
    mPictureWin =
        new wxTextCtrl(pictures, 1025, "", wxPoint(80, 20), wxSize(200, 24), 0, wxDefaultValidator, "mPictureWin");
    mPictureBrief =
        new wxTextCtrl(pictures, 1026, "", wxPoint(80, 56), wxSize(200, 24), 0, wxDefaultValidator, "mPictureBrief");
    mPictureLose =
        new wxTextCtrl(pictures, 1024, "", wxPoint(80, 92), wxSize(200, 24), 0, wxDefaultValidator, "mPictureLose");

    mButtonDone =
        new wxButton(this, 1014, "Done", wxPoint(110, 282), wxSize(90, 28), 0, wxDefaultValidator, "mButtonDone");
    mButtonCancel =
        new wxButton(this, 1015, "Cancel", wxPoint(230, 282), wxSize(90, 28), 0, wxDefaultValidator, "mButtonCancel");
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogBasics::onDone, this);
    mButtonCancel->Bind(wxEVT_BUTTON, &cDialogBasics::onCancel, this);

    SetTitle("Halvex - Scenario Basics");
    place(wxSize(439, 352));
}

void cDialogBasics::fill() {
    const cBasicsValues values = cBasicsValues::fromScenario(mSession.document());
    timeOutEdit->ChangeValue(shownText(values.timeOut));
    scale0Button->SetValue(values.scaleButton == 0);
    scale1Button->SetValue(values.scaleButton == 1);
    mScale2->SetValue(values.scaleButton == 2);
    mScaleNeither->SetValue(values.scaleButton == -1);
    for (unsigned bit = 0; bit < 4; ++bit) {
        loseFlagList->Check(bit, values.lose[bit]);
        winFlagList->Check(bit, values.win[bit]);
    }
    mPictureLose->ChangeValue(shownText(values.losePicture));
    mPictureWin->ChangeValue(shownText(values.winPicture));
    mPictureBrief->ChangeValue(shownText(values.briefPicture));
}

void cDialogBasics::onDone(wxCommandEvent&) {
    cBasicsValues values;
    values.timeOut = narrowText(timeOutEdit->GetValue());
    values.scaleButton = mScale2->GetValue() ? 2 : scale1Button->GetValue() ? 1 : scale0Button->GetValue() ? 0 : -1;
    for (unsigned bit = 0; bit < 4; ++bit) {
        values.lose[bit] = loseFlagList->IsChecked(bit);
        values.win[bit] = winFlagList->IsChecked(bit);
    }
    values.losePicture = narrowText(mPictureLose->GetValue());
    values.winPicture = narrowText(mPictureWin->GetValue());
    values.briefPicture = narrowText(mPictureBrief->GetValue());
    if (!values.refusal().empty()) {
        cUserPrompts::messageBox(values.refusal(), "Halvex - Map Basics", wxOK | wxICON_INFORMATION, this);
        return;
    }
    const cSetBasics edit = values.changesTo(mSession.document());
    if (!edit.empty())
        mSession.apply(edit);
    Close(false);
}
