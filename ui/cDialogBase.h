#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxButton;
class wxChoice;
class wxFlexGridSizer;
class wxSizer;

// What every scenario dialog shares: window id 1 and the window name
// "dialog", and a close box that only hides the dialog (ending its modal loop
// when it runs one). "Done" and "Cancel" both end by asking it to close.
class cDialogBase : public wxDialog {
public:
    cDialogBase(wxWindow* parent, const wxString& title, long style);

protected:
    // Lays the dialog out by `sizer` at the size its contents ask for (no
    // smaller), then centres it: labels stay whole whatever the font.
    void fitToContents(wxSizer* sizer);
    // "Done" and "Cancel" side by side.
    static wxSizer* buttonRow(wxButton* done, wxButton* cancel);
    void onClose(wxCloseEvent& event);
    void onCancel(wxCommandEvent& event);

    // A choice of the given names, nothing selected, as wide as its longest.
    wxChoice* makeChoice(int id, const std::vector<std::string>& items, const wxString& name);
    // A grid of labelled fields: the labels in the first column, the fields
    // stretching in the second.
    static wxFlexGridSizer* fieldGrid();
    void addField(wxFlexGridSizer* grid, const wxString& label, const wxString& labelName, wxWindow* field);
    // Selects the item equal to `text` ignoring letter case; none when no item is.
    static void selectIgnoringCase(wxChoice* choice, const std::vector<std::string>& items, const std::string& text);
    // The selected item's text, "" when nothing is selected.
    static std::string selectedText(const wxChoice* choice);
};
