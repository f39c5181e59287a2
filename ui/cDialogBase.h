#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxChoice;

// What every scenario dialog shares: window id 1 and the window name
// "dialog", and a close box that only hides the dialog (ending its modal loop
// when it runs one). "Done" and "Cancel" both end by asking it to close.
class cDialogBase : public wxDialog {
public:
    cDialogBase(wxWindow* parent, const wxString& title, long style);

protected:
    // Fixed placement of the editor's dialogs: (8, 8), the size, then centred.
    void place(const wxSize& size);
    void onClose(wxCloseEvent& event);
    void onCancel(wxCommandEvent& event);

    // A choice of the given names, nothing selected.
    wxChoice* makeChoice(int id, const wxPoint& at, const wxSize& size, const std::vector<std::string>& items,
                         const wxString& name);
    // Selects the item equal to `text` ignoring letter case; none when no item is.
    static void selectIgnoringCase(wxChoice* choice, const std::vector<std::string>& items, const std::string& text);
    // The selected item's text, "" when nothing is selected.
    static std::string selectedText(const wxChoice* choice);
};
