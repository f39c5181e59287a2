#pragma once

#include <wx/string.h>

#include <functional>

class wxFileDialog;
class wxMenu;
class wxWindow;
class wxPoint;

// Every place where the editor waits for the user in a nested modal loop:
// message boxes, file dialogs, popup menus and the text-entry box. The
// window tests replace these hooks to answer without a person at the screen;
// the program itself uses the toolkit's own dialogs.
class cUserPrompts {
public:
    // As wxMessageBox: returns wxYES, wxNO, wxCANCEL or wxOK.
    static std::function<int(const wxString& message, const wxString& caption, long style, wxWindow* parent)>
        messageBox;
    // Shows a file dialog; returns the chosen path, or "" when cancelled.
    static std::function<wxString(wxFileDialog& dialog)> chooseFile;
    // Pops a menu up at a window position; its command reaches the window's handlers.
    static std::function<void(wxWindow& window, wxMenu& menu)> popupMenu;
    // As wxGetTextFromUser, opening at `value`: returns "" when cancelled.
    static std::function<wxString(const wxString& message, const wxString& caption, const wxString& value,
                                  wxWindow* parent)>
        getText;
    // Shows a modal dialog and returns its result code.
    static std::function<int(wxWindow& dialog)> showModal;

    // Puts the toolkit's own dialogs back (after a test has replaced them).
    static void restoreDefaults();
};
