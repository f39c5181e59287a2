#pragma once

#include <wx/panel.h>

// The map overview docked beside the map: the whole play area at one to
// three pixels per cell, doubled, with the visible part outlined; a left click
// centres the main view there.
class cSessionRenderers;

class cPanelMinimap : public wxPanel {
public:
    static constexpr int side = 128;

    cPanelMinimap(wxWindow* parent, cSessionRenderers& renderers);

    // Repainted when a click moves the view; null when there is none.
    wxWindow* mapView = nullptr;

private:
    void onPaint(wxPaintEvent& event);
    void onMouse(wxMouseEvent& event);

    cSessionRenderers& mRenderers;

    wxDECLARE_EVENT_TABLE();
};
