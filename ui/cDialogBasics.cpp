/*
 * Edits the current scenario's basic settings in a two-page notebook. The Mission page holds
 * time-out and seed text fields, the scale radio buttons and the lose and win check lists; the
 * Pictures page holds three picture-name fields. The constructor builds the controls and then
 * fills them from cBasicsValues::fromScenario of the session's document. Done reads every control
 * back into a fresh cBasicsValues. If its refusal() is non-empty the dialog stays open; otherwise
 * changesTo turns the values into a cSetBasics of differences, which the session applies. All text
 * passes through shownText and narrowText in both directions.
 */
#include "ui/cDialogBasics.h"

#include "edit/cBasicsValues.h"
#include "model/cPlayArea.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The item order is the bit order: item i is values.lose[i] or values.win[i] in fill and onDone.
// The two lists differ only in item 1 ("Human has structures" for losing, "Human has no
// structures" for winning). Reordering them would change which condition each bit sets.
const wxString kLoseItems[] = {"AI has no structures", "Human has structures", "Human reached credit quota",
                               "Map timeout reached"};
const wxString kWinItems[] = {"AI has no structures", "Human has no structures", "Human reached credit quota",
                              "Map timeout reached"};
// The spacing in pixels used between and around all controls of this dialog.
constexpr int kGap = 6;

} // namespace

cDialogBasics::cDialogBasics(wxWindow* parent, const wxString& title, cSession& session)
    : cDialogBase(parent, title, wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX), mSession(session) {
    createControls();
    fill();
}

std::string cDialogBasics::scaleLabel(int scale) const {
    // The play area comes from the game data's table for the scale. For example, scale 1 with a 32
    // by 32 area is labelled "1: 32x32".
    const cPlayArea area = mSession.game().playArea(scale);
    return std::to_string(scale) + ": " + std::to_string(area.width) + "x" + std::to_string(area.height);
}

wxSizer* cDialogBasics::createMissionPage(wxWindow* page) {
    auto* numbers = new wxStaticBoxSizer(wxVERTICAL, page, "Map");
    auto* fields = new wxFlexGridSizer(2, kGap, kGap);
    fields->AddGrowableCol(1);
    // Controls inside a static box are created as children of the box itself, as wxStaticBoxSizer
    // expects.
    fields->Add(new wxStaticText(numbers->GetStaticBox(), 1010, "Timeout", wxDefaultPosition, wxDefaultSize, 0,
                                 "Timeout"),
                0, wxALIGN_CENTER_VERTICAL);
    timeOutEdit = new wxTextCtrl(numbers->GetStaticBox(), 1011, "0", wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "timeOutEdit");
    fields->Add(timeOutEdit, 1, wxEXPAND);
    fields->Add(new wxStaticText(numbers->GetStaticBox(), wxID_ANY, "Seed", wxDefaultPosition, wxDefaultSize, 0,
                                 "seedLabel"),
                0, wxALIGN_CENTER_VERTICAL);
    seedEdit = new wxTextCtrl(numbers->GetStaticBox(), wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "seedEdit");
    seedEdit->SetToolTip("The landscape is built from the seed; the objects stay where they are.");
    fields->Add(seedEdit, 1, wxEXPAND);
    numbers->Add(fields, 1, wxEXPAND | wxALL, kGap);

    auto* scales = new wxStaticBoxSizer(wxVERTICAL, page, "Map Scale");
    wxWindow* scaleBox = scales->GetStaticBox();
    // wxRB_GROUP starts a radio group. The buttons created after it in the same box, including the
    // hidden mScaleNeither, join that group, so at most one of the four is set.
    scale0Button = new wxRadioButton(scaleBox, 1019, shownText(scaleLabel(0)), wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP, wxDefaultValidator, "scale0Button");
    scale1Button = new wxRadioButton(scaleBox, 1020, shownText(scaleLabel(1)), wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "scale1Button");
    mScale2 = new wxRadioButton(scaleBox, wxID_ANY, shownText(scaleLabel(2)), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "mScale2");
    // Side by side: one row, whatever the height the box beside it asks for.
    auto* scaleRow = new wxBoxSizer(wxHORIZONTAL);
    // The three buttons sit in a single row, each with twice the usual gap on its right.
    for (wxRadioButton* button : {scale0Button, scale1Button, mScale2})
        scaleRow->Add(button, 0, wxRIGHT, 2 * kGap);
    scales->Add(scaleRow, 0, wxALL, kGap);
    // The button is 1 pixel square and is added to no sizer. Selecting it in fill clears all three
    // visible buttons.
    mScaleNeither = new wxRadioButton(scaleBox, wxID_ANY, "", wxDefaultPosition, wxSize(1, 1));
    mScaleNeither->Hide();

    auto* lose = new wxStaticBoxSizer(wxVERTICAL, page, "Lose Flags");
    // Four items taken from the table above; their indexes match the bits.
    loseFlagList = new wxCheckListBox(lose->GetStaticBox(), 1006, wxDefaultPosition, wxDefaultSize, 4, kLoseItems, 0,
                                      wxDefaultValidator, "loseFlagList");
    lose->Add(loseFlagList, 1, wxEXPAND | wxALL, kGap);
    auto* win = new wxStaticBoxSizer(wxVERTICAL, page, "Win Flags");
    winFlagList = new wxCheckListBox(win->GetStaticBox(), 1008, wxDefaultPosition, wxDefaultSize, 4, kWinItems, 0,
                                     wxDefaultValidator, "winFlagList");
    win->Add(winFlagList, 1, wxEXPAND | wxALL, kGap);

    // Two by two: the numbers and the scales in row 0, the lose and win lists in row 1. Only row 1
    // grows, so extra height goes to the check lists.
    auto* grid = new wxFlexGridSizer(2, kGap, kGap);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(1);
    grid->Add(numbers, 1, wxEXPAND);
    grid->Add(scales, 1, wxEXPAND);
    grid->Add(lose, 1, wxEXPAND);
    grid->Add(win, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND | wxALL, kGap);
    return sizer;
}

wxSizer* cDialogBasics::createPicturesPage(wxWindow* page) {
    auto* fields = new wxFlexGridSizer(2, kGap, kGap);
    fields->AddGrowableCol(1);
    // Each call adds a label and a stretching text field to the grid and returns the field. The
    // call order (Win, Brief, Lose) is the order of the rows.
    auto addPicture = [&](const char* label, const char* labelName, const char* editName) {
        fields->Add(new wxStaticText(page, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, labelName), 0,
                    wxALIGN_CENTER_VERTICAL);
        auto* edit = new wxTextCtrl(page, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                    editName);
        fields->Add(edit, 1, wxEXPAND);
        return edit;
    };
    // The label names passed here ("winLabel", "briefLabel", "loseLabel") differ from the field
    // names.
    mPictureWin = addPicture("Win", "winLabel", "mPictureWin");
    mPictureBrief = addPicture("Brief", "briefLabel", "mPictureBrief");
    mPictureLose = addPicture("Lose", "loseLabel", "mPictureLose");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(fields, 0, wxEXPAND | wxALL, 2 * kGap);
    return sizer;
}

void cDialogBasics::createControls() {
    notebook = new wxNotebook(this, 1001, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    auto* mission = new wxPanel(notebook, 1002, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    auto* pictures = new wxPanel(notebook, 1003, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    // Each page is laid out by its own sizer before it is added to the notebook.
    mission->SetSizer(createMissionPage(mission));
    pictures->SetSizer(createPicturesPage(pictures));
    notebook->AddPage(mission, "Mission");
    notebook->AddPage(pictures, "Pictures");

    mButtonDone = new wxButton(this, 1014, "Done", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "mButtonDone");
    mButtonCancel = new wxButton(this, 1015, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 "mButtonCancel");
    mButtonDone->Bind(wxEVT_BUTTON, &cDialogBasics::onDone, this);
    // Cancel runs the inherited onCancel, which closes without writing anything.
    mButtonCancel->Bind(wxEVT_BUTTON, &cDialogBasics::onCancel, this);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(notebook, 1, wxEXPAND | wxALL, kGap);
    sizer->Add(buttonRow(mButtonDone, mButtonCancel), 0, wxALIGN_CENTER | wxALL, kGap);
    // This replaces the title passed to the constructor.
    SetTitle("Halvex - Scenario Basics");
    fitToContents(sizer);
}

void cDialogBasics::fill() {
    const cBasicsValues values = cBasicsValues::fromScenario(mSession.document());
    // ChangeValue sets the text without sending a text-changed event.
    timeOutEdit->ChangeValue(shownText(values.timeOut));
    seedEdit->ChangeValue(shownText(values.seed));
    scale0Button->SetValue(values.scaleButton == 0);
    scale1Button->SetValue(values.scaleButton == 1);
    mScale2->SetValue(values.scaleButton == 2);
    // A scaleButton of -1 selects the hidden button, so no visible scale shows as chosen.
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
    values.seed = narrowText(seedEdit->GetValue());
    // Only one button of the group can be set, so the order of the tests only decides the -1 case,
    // which arises when the hidden button holds the selection.
    values.scaleButton = mScale2->GetValue() ? 2 : scale1Button->GetValue() ? 1 : scale0Button->GetValue() ? 0 : -1;
    for (unsigned bit = 0; bit < 4; ++bit) {
        values.lose[bit] = loseFlagList->IsChecked(bit);
        values.win[bit] = winFlagList->IsChecked(bit);
    }
    values.losePicture = narrowText(mPictureLose->GetValue());
    values.winPicture = narrowText(mPictureWin->GetValue());
    values.briefPicture = narrowText(mPictureBrief->GetValue());
    // On a refusal, the message is shown and the dialog stays open with what the user typed.
    if (!values.refusal().empty()) {
        cUserPrompts::messageBox(values.refusal(), "Halvex - Map Basics", wxOK | wxICON_INFORMATION, this);
        return;
    }
    // changesTo compares the typed values with the current document. An empty edit means nothing
    // differs, and the session is not asked to apply anything.
    const cSetBasics edit = values.changesTo(mSession.document());
    if (!edit.empty())
        mSession.apply(edit);
    Close(false);
}
