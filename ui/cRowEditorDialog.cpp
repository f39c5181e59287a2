/*
 * Records how a row editor ended, for the list dialog to read in cancelled. accept sets mAccepted
 * before closing. onCloseBox, which runs for every close, counts as cancelled only a close that
 * was not accepted. Close(false) sends a close event the handler can see.
 */
#include "ui/cRowEditorDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

cRowEditorDialog::cRowEditorDialog(wxWindow* parent, const wxString& title, long style)
    : cDialogBase(parent, title, style) {
    Bind(wxEVT_CLOSE_WINDOW, &cRowEditorDialog::onCloseBox, this);
}

void cRowEditorDialog::accept() {
    cancelled = false;
    mAccepted = true;
    Close(false);
}

void cRowEditorDialog::onCancelButton(wxCommandEvent&) {
    cancelled = true;
    Close(false);
}

void cRowEditorDialog::onCloseBox(wxCloseEvent& event) {
    if (!mAccepted)
        cancelled = true;
    // Skip lets the default close handling end the dialog.
    event.Skip();
}

void cRowEditorDialog::layOut(wxFlexGridSizer* fields, wxButton* done, wxButton* cancel) {
    cancel->Bind(wxEVT_BUTTON, &cRowEditorDialog::onCancelButton, this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(fields, 1, wxEXPAND | wxALL, 10);
    sizer->Add(buttonRow(done, cancel), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    fitToContents(sizer);
}
