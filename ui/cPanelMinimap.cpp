#include "ui/cPanelMinimap.h"

#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderers.h"
#include "render/cSurface.h"
#include "session/cSession.h"
#include "ui/surfaceToBitmap.h"

#include <wx/dcbuffer.h>

#include <cstdint>

// clang-format off
wxBEGIN_EVENT_TABLE(cPanelMinimap, wxFrame)
    EVT_CLOSE(cPanelMinimap::onClose)
    EVT_PAINT(cPanelMinimap::onPaint)
    EVT_MOUSE_EVENTS(cPanelMinimap::onMouse)
wxEND_EVENT_TABLE()
    // clang-format on

    cPanelMinimap::cPanelMinimap(wxWindow* parent, const wxString& title, cSession& session,
                                 cSessionRenderers& renderers)
    : wxFrame(parent, 1, title, wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT |
                  wxFRAME_NO_TASKBAR,
              "frame"),
      mSession(session), mRenderers(renderers) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetSize(134, 156);
    Centre();
    SetBackgroundColour(wxColour(0, 0, 0, 255));
}

void cPanelMinimap::onClose(wxCloseEvent&) { Hide(); }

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
    cScreenPlayfield& view = mRenderers.playfield();
    const int columns = mSession.viewColumns;
    const int rows = mSession.viewRows;
    const auto& area = view.playArea();
    int vx = event.GetX() / 2 - columns / 2;
    int vy = event.GetY() / 2 - rows / 2;
    if (vy < area.y)
        vy = area.y;
    if (vy + rows > area.y + area.height)
        vy = area.y + area.height - rows + 1;
    if (vx < area.x)
        vx = area.x;
    if (vx + columns > area.x + area.width)
        vx = area.x + area.width - columns + 1;
    view.setView(static_cast<int16_t>(vx) < 0 ? 0 : vx, static_cast<int16_t>(vy) < 0 ? 0 : vy);
    if (mapView)
        mapView->Refresh(false);
    Refresh(false);
}
