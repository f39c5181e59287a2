#pragma once

#include <wx/gdicmn.h>

class wxDialog;
class wxWindow;

// Lays out a list window that stays open beside the map: its heading above
// the list, which takes the room, and a Close button (also Escape) that
// hides the window for the next time it is shown.
void layoutListWindow(wxDialog& window, wxWindow& heading, wxWindow& list, const wxSize& minimum, const wxSize& start);
