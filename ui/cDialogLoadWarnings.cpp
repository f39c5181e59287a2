/*
 * Shows the warnings of one load in a resizable list under a heading that names the file and
 * counts the warnings, and can copy them to the clipboard. The constructor builds and sizes the
 * dialog once from the warnings it stores. text() joins those warnings, and copyToClipboard() puts
 * that text on the clipboard under the file name; the Copy button's handler calls
 * copyToClipboard().
 */
#include "ui/cDialogLoadWarnings.h"

#include "ui/textConversion.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

constexpr int kBorder = 10;
const wxSize kPreferred(640, 360);
// Of the screen's work area, the dialog starts at most this share.
constexpr double kScreenShare = 0.8;

} // namespace

cDialogLoadWarnings::cDialogLoadWarnings(wxWindow* parent, const std::string& fileName,
                                         const std::vector<std::string>& warnings)
    : wxDialog(parent, wxID_ANY, "Halvex - Load Warnings", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      mFileName(fileName), mWarnings(warnings) {
    // Only exactly one warning is singular: 1 gives "1 warning", while 0 or 3 give "0 warnings"
    // and "3 warnings".
    const std::string count = std::to_string(warnings.size()) + (warnings.size() == 1 ? " warning" : " warnings");
    auto* heading = new wxStaticText(this, wxID_ANY,
                                     shownText("\"" + fileName + "\" was loaded, but not all of it as the file has it (" +
                                               count + "):"));
    list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                         wxLB_SINGLE | wxLB_HSCROLL | wxLB_NEEDED_SB);
    for (const std::string& warning : warnings)
        list->Append(shownText(warning));

    auto* copy = new wxButton(this, wxID_COPY, "&Copy to Clipboard");
    auto* close = new wxButton(this, wxID_OK, "OK");
    close->SetDefault();
    copy->Bind(wxEVT_BUTTON, &cDialogLoadWarnings::onCopy, this);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(copy, 0, wxRIGHT, kBorder);
    buttons->AddStretchSpacer();
    buttons->Add(close);
    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(heading, 0, wxALL, kBorder);
    layout->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
    layout->Add(buttons, 0, wxEXPAND | wxALL, kBorder);
    SetSizer(layout);

    // Uses the screen of the parent, or of the dialog itself when there is no parent; when no
    // display is found, display 0's work area is used.
    const int display = wxDisplay::GetFromWindow(parent ? parent : this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    // For example, a 1280×720 work area gives 1024×576, so the preferred 640×360 is kept; a
    // 500×300 area gives 400×240, which becomes the size while the 320×200 minimum still fits
    // inside it.
    const wxSize most(static_cast<int>(area.width * kScreenShare), static_cast<int>(area.height * kScreenShare));
    SetMinSize(wxSize(std::min(320, most.x), std::min(200, most.y)));
    SetSize(std::min(kPreferred.x, most.x), std::min(kPreferred.y, most.y));
    CentreOnParent();
}

std::string cDialogLoadWarnings::text() const {
    std::string all;
    // Every warning, the last one too, ends in a newline; an empty list gives an empty string.
    for (const std::string& warning : mWarnings)
        all += warning + "\n";
    return all;
}

bool cDialogLoadWarnings::copyToClipboard() const {
    // Nothing is written when the clipboard cannot be opened, for example while another program
    // holds it.
    if (!wxTheClipboard->Open())
        return false;
    wxTheClipboard->SetData(new wxTextDataObject(shownText("Load warnings of \"" + mFileName + "\":\n" + text())));
    wxTheClipboard->Close();
    return true;
}

// The Copy button ignores whether the copy succeeded.
void cDialogLoadWarnings::onCopy(wxCommandEvent&) { copyToClipboard(); }
