#pragma once

#include <wx/panel.h>
#include <wx/timer.h>

#include <cstdint>
#include <memory>

class wxDC;
class wxMenu;
class cMapCell;
class cScreenPlayfield;
class cSession;
class cSessionRenderers;

// The map in the middle of the main frame: paints the playfield enlarged by
// the zoom, selects and places with the left button, zooms with the wheel,
// scrolls at the edges by a 100 ms timer and offers the structure, unit and
// cell popup menus.
class cPanelSurface : public wxPanel {
public:
    enum Id {
        ID_SCROLL_TIMER = 1009,
        ID_ORDER_FIRST = 2000,
        ID_ORDER_LAST = 2014,
        ID_DELETE = 2020,
        ID_ROTATE = 2021,
        ID_ADD_BLOOM = 2022,
        ID_ADD_FIELD = 2023,
        ID_ADD_SPECIAL = 2024,
    };

    cPanelSurface(wxWindow* parent, cSession& session, cSessionRenderers& renderers);
    ~cPanelSurface() override;

    // zoom 0 keeps the current zoom; a size of 0 stands for the client size.
    void viewUpdate(unsigned newZoom, int height, int width);
    // Draws the map picture as the panel shows it; false (and black) while
    // there is no map to show.
    bool paintTo(wxDC& dc);

    unsigned zoom = 2;
    int mouseX = 0;
    int mouseY = 0;
    wxTimer scrollTimer;
    bool mouseOutside = false;
    cMapCell* hoveredCell = nullptr;
    std::unique_ptr<wxMenu> menuStructure;
    std::unique_ptr<wxMenu> menuUnit;
    std::unique_ptr<wxMenu> menuCell;
    // Repainted whenever the view moves; null when there is none.
    wxWindow* minimapView = nullptr;

private:
    cScreenPlayfield& playfield();
    uint16_t hoveredPosition() const;
    void buildMenus();
    void repaintMinimap();
    void zoomTowardsMouse();

    void onTimer(wxTimerEvent& event);
    void onOrder(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    void onResize(wxSizeEvent& event);
    void onRightDown(wxMouseEvent& event);
    void onPaint(wxPaintEvent& event);
    void onMouse(wxMouseEvent& event);
    void onDelete(wxCommandEvent& event);
    void onRotate(wxCommandEvent& event);
    void onAddToList(wxCommandEvent& event);

    cSession& mSession;
    cSessionRenderers& mRenderers;

    wxDECLARE_EVENT_TABLE();
};
