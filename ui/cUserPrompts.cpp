/*
 * Gives each prompt hook its default: a thin wrapper over the matching wx call. restoreDefaults
 * assigns the same wrappers again, so after it the hooks behave exactly as at start-up.
 */
#include "ui/cUserPrompts.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

namespace {

int toolkitMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent) {
    return wxMessageBox(message, caption, style, parent);
}

// Both cancelling and any result other than wxID_OK give an empty string.
wxString toolkitChooseFile(wxFileDialog& dialog) {
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetPath();
}

void toolkitPopupMenu(wxWindow& window, wxMenu& menu) { window.PopupMenu(&menu); }

wxString toolkitGetText(const wxString& message, const wxString& caption, const wxString& value, wxWindow* parent) {
    return wxGetTextFromUser(message, caption, value, parent);
}

// The window passed must really be a wxDialog, since it is cast without a check.
int toolkitShowModal(wxWindow& dialog) { return static_cast<wxDialog&>(dialog).ShowModal(); }

} // namespace

std::function<int(const wxString&, const wxString&, long, wxWindow*)> cUserPrompts::messageBox = toolkitMessageBox;
std::function<wxString(wxFileDialog&)> cUserPrompts::chooseFile = toolkitChooseFile;
std::function<void(wxWindow&, wxMenu&)> cUserPrompts::popupMenu = toolkitPopupMenu;
std::function<wxString(const wxString&, const wxString&, const wxString&, wxWindow*)> cUserPrompts::getText =
    toolkitGetText;
std::function<int(wxWindow&)> cUserPrompts::showModal = toolkitShowModal;

// Needs the same five assignments as the initialisers above so that every hook is reset.
void cUserPrompts::restoreDefaults() {
    messageBox = toolkitMessageBox;
    chooseFile = toolkitChooseFile;
    popupMenu = toolkitPopupMenu;
    getText = toolkitGetText;
    showModal = toolkitShowModal;
}
