/*
 * Draws the minimap into a 64 by 64 surface, doubled to fill the 128-pixel panel, and turns a left
 * click into a cell on which to centre the main view. The click's pixel coordinates halved give
 * the cell's column and row, clamped to the grid; (50, 31), for example, gives column 25, row 15.
 * The map view and the panel itself are then repainted.
 */
#include "ui/cPanelMinimap.h"

#include "model/cMapGrid.h"
#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderers.h"
#include "render/cSurface.h"
#include "ui/surfaceToBitmap.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cstdint>

// clang-format off
wxBEGIN_EVENT_TABLE(cPanelMinimap, wxPanel)
    EVT_PAINT(cPanelMinimap::onPaint)
    EVT_MOUSE_EVENTS(cPanelMinimap::onMouse)
wxEND_EVENT_TABLE()
    // clang-format on

    cPanelMinimap::cPanelMinimap(wxWindow* parent, cSessionRenderers& renderers)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(side, side), wxBORDER_NONE, "minimap"),
      mRenderers(renderers) {
    // The paint background style is needed for wxAutoBufferedPaintDC, since the panel paints every
    // pixel itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(side, side));
    SetBackgroundColour(wxColour(0, 0, 0, 255));
    SetToolTip("Map overview: click to move the view there");
}

void cPanelMinimap::onPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    cSurface picture(64, 64);
    mRenderers.minimap().draw(picture, mRenderers.playfield());
    dc.DrawBitmap(surfaceToBitmap(picture.getScaled(2)), 0, 0, false);
}

void cPanelMinimap::onMouse(wxMouseEvent& event) {
    if (!event.LeftDown())
        return;
    const int column = std::clamp(event.GetX() / 2, 0, cMapGrid::side - 1);
    const int row = std::clamp(event.GetY() / 2, 0, cMapGrid::side - 1);
    mRenderers.playfield().centreOn(static_cast<uint16_t>(row * cMapGrid::side + column));
    if (mapView)
        mapView->Refresh(false);
    Refresh(false);
}
