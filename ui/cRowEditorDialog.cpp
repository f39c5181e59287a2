#include "ui/cRowEditorDialog.h"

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
    event.Skip();
}
