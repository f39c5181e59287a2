/*
 * Shared construction and layout helpers for the scenario dialogs. Done and Cancel both end in
 * Close(false), which arrives at onClose.
 */
#include "ui/cDialogBase.h"

#include "edit/cTextValue.h"
#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

cDialogBase::cDialogBase(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, 1, title, wxDefaultPosition, wxDefaultSize, style, "dialog") {
    Bind(wxEVT_CLOSE_WINDOW, &cDialogBase::onClose, this);
}

void cDialogBase::fitToContents(wxSizer* sizer) {
    SetSizerAndFit(sizer);
    Centre();
}

wxSizer* cDialogBase::buttonRow(wxButton* done, wxButton* cancel) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(done, 0, wxRIGHT, 12);
    row->Add(cancel, 0);
    return row;
}

// When a modal loop is running, it ends with wxID_CANCEL even after Done, so callers cannot tell
// Done from Cancel by the ShowModal result. Otherwise the dialog is hidden, not destroyed.
void cDialogBase::onClose(wxCloseEvent&) {
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

void cDialogBase::onCancel(wxCommandEvent&) { Close(false); }

wxChoice* cDialogBase::makeChoice(int id, const std::vector<std::string>& items, const wxString& name) {
    auto* choice = new wxChoice(this, id, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator, name);
    for (const std::string& item : items)
        choice->Append(shownText(item));
    return choice;
}

wxFlexGridSizer* cDialogBase::fieldGrid() {
    // Two columns, 6 pixels between rows and 8 between columns. Only the field column (1) takes
    // extra width.
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    return grid;
}

void cDialogBase::addField(wxFlexGridSizer* grid, const wxString& label, const wxString& labelName, wxWindow* field) {
    grid->Add(new wxStaticText(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, labelName), 0,
              wxALIGN_CENTER_VERTICAL);
    grid->Add(field, 1, wxEXPAND);
}

void cDialogBase::selectIgnoringCase(wxChoice* choice, const std::vector<std::string>& items, const std::string& text) {
    choice->SetSelection(cTextValue::findIgnoringCase(items, text));
}

std::string cDialogBase::selectedText(const wxChoice* choice) {
    // Reads the string only after checking for wxNOT_FOUND, so an unselected choice yields "".
    return choice->GetSelection() == wxNOT_FOUND ? std::string() : narrowText(choice->GetStringSelection());
}
