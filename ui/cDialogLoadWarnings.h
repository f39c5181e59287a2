#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxListBox;

// What a load could not take in as the file wrote it, one warning a line in
// a list that scrolls: the dialog can be resized, never starts larger than
// the screen, and copies the whole list to the clipboard on request.
class cDialogLoadWarnings : public wxDialog {
public:
    cDialogLoadWarnings(wxWindow* parent, const std::string& fileName, const std::vector<std::string>& warnings);

    // The warnings as one text, a line each, as "Copy" puts it on the clipboard.
    std::string text() const;
    // Puts text() on the clipboard; false when the clipboard cannot be opened.
    bool copyToClipboard() const;

    wxListBox* list = nullptr;

private:
    void onCopy(wxCommandEvent& event);

    std::string mFileName;
    std::vector<std::string> mWarnings;
};
