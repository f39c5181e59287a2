#include "ui/cUserPrompts.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>

namespace {

int toolkitMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent) {
    return wxMessageBox(message, caption, style, parent);
}

wxString toolkitChooseFile(wxFileDialog& dialog) {
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetPath();
}

void toolkitPopupMenu(wxWindow& window, wxMenu& menu) { window.PopupMenu(&menu); }

long toolkitGetNumber(const wxString& message, const wxString& prompt, const wxString& caption, long value, long min,
                      long max) {
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, nullptr);
}

int toolkitShowModal(wxWindow& dialog) { return static_cast<wxDialog&>(dialog).ShowModal(); }

} // namespace

std::function<int(const wxString&, const wxString&, long, wxWindow*)> cUserPrompts::messageBox = toolkitMessageBox;
std::function<wxString(wxFileDialog&)> cUserPrompts::chooseFile = toolkitChooseFile;
std::function<void(wxWindow&, wxMenu&)> cUserPrompts::popupMenu = toolkitPopupMenu;
std::function<long(const wxString&, const wxString&, const wxString&, long, long, long)> cUserPrompts::getNumber =
    toolkitGetNumber;
std::function<int(wxWindow&)> cUserPrompts::showModal = toolkitShowModal;

void cUserPrompts::restoreDefaults() {
    messageBox = toolkitMessageBox;
    chooseFile = toolkitChooseFile;
    popupMenu = toolkitPopupMenu;
    getNumber = toolkitGetNumber;
    showModal = toolkitShowModal;
}
