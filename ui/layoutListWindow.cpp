/*
 * Builds the shared layout of the list windows around a heading and a list the caller made.
 */
#include "ui/layoutListWindow.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

namespace {

constexpr int kBorder = 10;

} // namespace

void layoutListWindow(wxDialog& window, wxWindow& heading, wxWindow& list, const wxSize& minimum, const wxSize& start) {
    auto* close = new wxButton(&window, wxID_CLOSE, "Close");
    // Hides rather than destroys, so the window and its list stay alive for the next showing.
    close->Bind(wxEVT_BUTTON, [&window](wxCommandEvent&) { window.Hide(); });
    // Escape acts as the Close button and hides the window too.
    window.SetEscapeId(wxID_CLOSE);

    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(&heading, 0, wxALL, kBorder);
    layout->Add(&list, 1, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
    layout->Add(close, 0, wxALIGN_RIGHT | wxALL, kBorder);
    window.SetSizer(layout);
    window.SetMinSize(minimum);
    window.SetSize(start);
}
