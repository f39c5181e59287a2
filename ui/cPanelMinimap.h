#pragma once

#include <wx/frame.h>

// The "Map Overview" window: the whole play area at one to three pixels per
// cell, doubled, with the visible part outlined; a left click centres the main
// view there. Closing it only hides it.
class cSession;
class cSessionRenderers;

class cPanelMinimap : public wxFrame {
public:
    cPanelMinimap(wxWindow* parent, const wxString& title, cSession& session, cSessionRenderers& renderers);

    // Repainted when a click moves the view; null when there is none.
    wxWindow* mapView = nullptr;

private:
    void onClose(wxCloseEvent& event);
    void onPaint(wxPaintEvent& event);
    void onMouse(wxMouseEvent& event);

    cSession& mSession;
    cSessionRenderers& mRenderers;

    wxDECLARE_EVENT_TABLE();
};
