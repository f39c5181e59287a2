#pragma once

#include "edit/cMirror.h"

#include <wx/panel.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class wxDC;
class wxMenu;
class wxMenuEvent;
class cMapContextMenu;
class cMapTool;
class cScreenPlayfield;
class cSelectionCommands;
class cSession;
class cSessionRenderers;

// The map in the middle of the main frame: paints the playfield enlarged by
// the zoom, hands the left button to the current map tool, zooms with the
// wheel, scrolls at the edges by a 100 ms timer while the pointer is inside
// and no menu is open, and shows the right-click menus. Delete removes the
// selection, R turns the selected units, the arrow keys move it (a cell, or
// four with Shift) and Escape gives up the tool's gesture or clears it.
class cPanelSurface : public wxPanel {
public:
    enum Id { ID_SCROLL_TIMER = 1009 };

    cPanelSurface(wxWindow* parent, cSession& session, cSessionRenderers& renderers);
    ~cPanelSurface() override;

    // The tool the left button works with from now on; a tool may hand the
    // map back by calling this from its own handler.
    void useTool(std::unique_ptr<cMapTool> tool);
    cMapTool* tool() const { return mTool.get(); }
    // The tool that selects: the one the map has while no other is chosen.
    std::unique_ptr<cMapTool> makeSelectTool();
    // The tool that places the waiting object, mirrored as mirrorMode asks.
    std::unique_ptr<cMapTool> makePlaceTool();
    // Where tools tell the user why a click did nothing.
    std::function<void(const std::string&)> messageSink();
    // Chooses the tool that picks the starting view's cell.
    void pickStartingView();
    cMapContextMenu& contextMenu() { return *mContextMenu; }
    cSelectionCommands& selectionCommands() { return *mCommands; }
    // Escape as it acts on the tool and the selection; false when it does nothing here.
    bool selectionKey(const wxKeyEvent& event);

    // zoom 0 keeps the current zoom; a size of 0 stands for the client size.
    void viewUpdate(unsigned newZoom, int height, int width);
    // Draws the map picture as the panel shows it; false (and black) while
    // there is no map to show.
    bool paintTo(wxDC& dc);
    // The arrow keys: each moves the selection by a cell, or with nothing
    // selected scrolls the view by a cell (Shift: by shiftScrollCells); false
    // for any other key. The frame hands them here
    // whenever the map or the palette has the focus, so this is the one
    // place arrows are answered.
    bool arrowKey(const wxKeyEvent& event);
    static constexpr int shiftScrollCells = 8;
    // Moves the view by whole cells, kept inside the play area.
    void scrollBy(int columns, int rows);
    // The view's top-left cell of the play area becomes the scenario's
    // starting view, as an edit.
    void setStartingViewHere();
    // The cell under the pointer in the status line's words: column, row,
    // cell number, terrain and the object there; "" off the play area.
    std::string hoveredDescription() const;

    unsigned zoom = 2;
    // How placing mirrors what it places; the place tool asks at each click.
    cMirrorMode mirrorMode = cMirrorMode::Off;
    int mouseX = 0;
    int mouseY = 0;
    wxTimer scrollTimer;
    // Whether the pointer moved inside the panel since it last left or a menu closed.
    bool mouseInside = false;
    bool menuOpen = false;
    // Repainted whenever the view moves; null when there is none.
    wxWindow* minimapView = nullptr;
    // Told what the pointer is over and why a click did nothing.
    std::function<void(const std::string&)> showHover;
    std::function<void(const std::string&)> showMessage;

private:
    cScreenPlayfield& playfield();
    // The map cell under the pointer; 0xFFFF outside the play area.
    uint16_t hoveredPosition() const;
    void repaintMinimap();
    void zoomTowardsMouse();
    void leftDown(const wxMouseEvent& event);
    void leftUp();
    void popup(wxMenu& menu);
    void tellMessage(const std::string& text);

    void onTimer(wxTimerEvent& event);
    void onResize(wxSizeEvent& event);
    void onRightDown(wxMouseEvent& event);
    void onPaint(wxPaintEvent& event);
    void onMouse(wxMouseEvent& event);
    void onKey(wxKeyEvent& event);
    void onMenuOpen(wxMenuEvent& event);
    void onMenuClose(wxMenuEvent& event);

    cSession& mSession;
    cSessionRenderers& mRenderers;
    std::unique_ptr<cMapTool> mTool;
    // A tool that replaced the current one from inside its own handler
    // waits here until that handler has returned.
    std::unique_ptr<cMapTool> mRetired;
    std::unique_ptr<cMapContextMenu> mContextMenu;
    std::unique_ptr<cSelectionCommands> mCommands;
    bool mDragging = false;

    wxDECLARE_EVENT_TABLE();
};
