#pragma once

#include "ui/cDialogBase.h"

// A dialog that edits one row of a list dialog. "Done" accepts; "Cancel" and
// the close box cancel. After its modal loop the list dialog reads `cancelled`.
class cRowEditorDialog : public cDialogBase {
public:
    cRowEditorDialog(wxWindow* parent, const wxString& title, long style);

    bool cancelled = false;

protected:
    // Ends the dialog as accepted (the caller has stored its result).
    void accept();
    // The fields above "Done" and "Cancel"; "Cancel" cancels.
    void layOut(wxFlexGridSizer* fields, wxButton* done, wxButton* cancel);

private:
    void onCancelButton(wxCommandEvent& event);
    void onCloseBox(wxCloseEvent& event);

    bool mAccepted = false;
};
