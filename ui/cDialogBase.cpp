#include "ui/cDialogBase.h"

#include "edit/cTextValue.h"
#include "ui/textConversion.h"

#include <wx/choice.h>

cDialogBase::cDialogBase(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, 1, title, wxDefaultPosition, wxDefaultSize, style, "dialog") {
    Bind(wxEVT_CLOSE_WINDOW, &cDialogBase::onClose, this);
}

void cDialogBase::place(const wxSize& size) {
    SetPosition(wxPoint(8, 8));
    SetSize(size);
    Centre();
}

void cDialogBase::onClose(wxCloseEvent&) {
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

void cDialogBase::onCancel(wxCommandEvent&) { Close(false); }

wxChoice* cDialogBase::makeChoice(int id, const wxPoint& at, const wxSize& size, const std::vector<std::string>& items,
                                  const wxString& name) {
    auto* choice = new wxChoice(this, id, at, size, 0, nullptr, 0, wxDefaultValidator, name);
    for (const std::string& item : items)
        choice->Append(shownText(item));
    return choice;
}

void cDialogBase::selectIgnoringCase(wxChoice* choice, const std::vector<std::string>& items, const std::string& text) {
    choice->SetSelection(cTextValue::findIgnoringCase(items, text));
}

std::string cDialogBase::selectedText(const wxChoice* choice) {
    return choice->GetSelection() == wxNOT_FOUND ? std::string() : narrowText(choice->GetStringSelection());
}
