#pragma once

#include <wx/frame.h>

// The "Map Overview" window: the whole play area at one to three pixels per
// cell, doubled, with the visible part outlined; a left click centres the main
// view there. Closing it only hides it.
class cPanelMinimap : public wxFrame {
public:
    cPanelMinimap(wxWindow* parent, const wxString& title);

private:
    void onClose(wxCloseEvent& event);
    void onPaint(wxPaintEvent& event);
    void onMouse(wxMouseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
