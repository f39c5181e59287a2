#pragma once

#include <wx/panel.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxDC;
class wxMenu;
class wxMenuEvent;
class cScreenPlayfield;
class cSession;
class cSessionRenderers;

// The map in the middle of the main frame: paints the playfield enlarged by
// the zoom, selects and places with the left button (dragging paints walls
// and slabs), zooms with the wheel, scrolls at the edges by a 100 ms timer
// while the pointer is inside and no menu is open, and offers the structure,
// unit and cell popup menus. Delete removes the selected object, R turns the
// selected unit.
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
        ID_SET_STARTING_VIEW = 2025,
        ID_SET_CURSOR = 2026,
    };

    cPanelSurface(wxWindow* parent, cSession& session, cSessionRenderers& renderers);
    ~cPanelSurface() override;

    // zoom 0 keeps the current zoom; a size of 0 stands for the client size.
    void viewUpdate(unsigned newZoom, int height, int width);
    // Draws the map picture as the panel shows it; false (and black) while
    // there is no map to show.
    bool paintTo(wxDC& dc);
    // The view's top-left cell of the play area becomes the scenario's
    // starting view, as an edit.
    void setStartingViewHere();
    // The cell under the pointer in the status line's words: column, row,
    // cell number, terrain and the object there; "" off the play area.
    std::string hoveredDescription() const;

    unsigned zoom = 2;
    int mouseX = 0;
    int mouseY = 0;
    wxTimer scrollTimer;
    // Whether the pointer moved inside the panel since it last left or a menu closed.
    bool mouseInside = false;
    bool menuOpen = false;
    std::unique_ptr<wxMenu> menuStructure;
    std::unique_ptr<wxMenu> menuUnit;
    std::unique_ptr<wxMenu> menuCell;
    // Repainted whenever the view moves; null when there is none.
    wxWindow* minimapView = nullptr;
    // Told what the pointer is over and why a click did nothing.
    std::function<void(const std::string&)> showHover;
    std::function<void(const std::string&)> showMessage;

private:
    cScreenPlayfield& playfield();
    // The map cell under the pointer; 0xFFFF outside the play area.
    uint16_t hoveredPosition() const;
    bool paintsAlongDrag() const;
    void buildMenus();
    void repaintMinimap();
    void zoomTowardsMouse();
    void leftDown();
    void dragTo(uint16_t position);
    void finishStroke();
    void popup(wxMenu& menu);
    void tellMessage(const std::string& text);

    void onTimer(wxTimerEvent& event);
    void onOrder(wxCommandEvent& event);
    void onResize(wxSizeEvent& event);
    void onRightDown(wxMouseEvent& event);
    void onPaint(wxPaintEvent& event);
    void onMouse(wxMouseEvent& event);
    void onKey(wxKeyEvent& event);
    void onDelete(wxCommandEvent& event);
    void onRotate(wxCommandEvent& event);
    void onAddToList(wxCommandEvent& event);
    void onSetStartingView(wxCommandEvent& event);
    void onSetCursor(wxCommandEvent& event);
    void onMenuOpen(wxMenuEvent& event);
    void onMenuClose(wxMenuEvent& event);

    cSession& mSession;
    cSessionRenderers& mRenderers;
    // The cells of the drag in progress, in the order the pointer met them.
    std::vector<uint16_t> mStroke;
    uint16_t mMenuCell = 0xFFFF;

    wxDECLARE_EVENT_TABLE();
};
