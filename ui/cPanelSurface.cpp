/*
 * Is the map view: it paints the session's playfield enlarged by the zoom, passes pointer input to
 * the current cMapTool, and handles Delete, R, Escape and the arrow keys itself. Pointer positions
 * are kept in unzoomed pixels (mouseX, mouseY), and mouseInside tells whether they are current. A
 * 100 ms timer, started by the first full paint, lets the playfield react to a resting pointer and
 * waits while a menu is open. Right clicks go to cMapContextMenu, which acts through the session
 * and reports through tellMessage.
 */
#include "ui/cPanelSurface.h"

#include "edit/cSetViewCell.h"
#include "game/landscapeTypeName.h"
#include "game/cGameNames.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderers.h"
#include "render/cSurface.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cMapContextMenu.h"
#include "ui/cPlaceTool.h"
#include "ui/cSelectTool.h"
#include "ui/cSelectionCommands.h"
#include "ui/cStartingViewTool.h"
#include "ui/cUserPrompts.h"
#include "ui/surfaceToBitmap.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// The wheel keeps zoom within these bounds; zoom is the pixel factor, so at 4 each map pixel
// covers 4 by 4 screen pixels.
constexpr unsigned kZoomMin = 1;
constexpr unsigned kZoomMax = 4;
// Shift+arrow moves the selection by this many cells.
constexpr int kLongStep = 4;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(cPanelSurface, wxPanel)
    EVT_TIMER(cPanelSurface::ID_SCROLL_TIMER, cPanelSurface::onTimer)
    EVT_SIZE(cPanelSurface::onResize)
    EVT_RIGHT_DOWN(cPanelSurface::onRightDown)
    EVT_PAINT(cPanelSurface::onPaint)
    EVT_MOUSE_EVENTS(cPanelSurface::onMouse)
    EVT_KEY_DOWN(cPanelSurface::onKey)
wxEND_EVENT_TABLE()
// clang-format on

cPanelSurface::cPanelSurface(wxWindow* parent, cSession& session, cSessionRenderers& renderers)
    : wxPanel(parent, 1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxWANTS_CHARS, "panel"),
      scrollTimer(this, ID_SCROLL_TIMER), mSession(session), mRenderers(renderers) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The menu pops up through popup, which marks a menu as open so the timer waits. Its messages
    // go to the same sink as the tools' messages.
    mContextMenu = std::make_unique<cMapContextMenu>(
        *this, session, [this](wxMenu& menu) { popup(menu); }, [this](const std::string& text) { tellMessage(text); });
    mContextMenu->setStartingView = [this] { setStartingViewHere(); };
    mCommands = std::make_unique<cSelectionCommands>(*this, session);
    mContextMenu->selectAllOfType = [this](cObjectId like) { mCommands->selectAllOfType(like); };
    mContextMenu->selectAllOfHouse = [this](cObjectId like) { mCommands->selectAllOfHouse(like); };
    // The select tool is the starting tool and the one that pickStartingView's tool returns to.
    mTool = makeSelectTool();
    // The menu bar's menus open over the panel: scrolling waits while one is open.
    if (wxWindow* top = wxGetTopLevelParent(this)) {
        top->Bind(wxEVT_MENU_OPEN, &cPanelSurface::onMenuOpen, this);
        top->Bind(wxEVT_MENU_CLOSE, &cPanelSurface::onMenuClose, this);
    }
}

// A drag may still hold the pointer when the window goes (the select tool
// follows every press).
cPanelSurface::~cPanelSurface() {
    scrollTimer.Stop();
    if (HasCapture())
        ReleaseMouse();
    // The top-level window can outlive this panel, so the handlers bound to it with `this` are
    // removed here.
    if (wxWindow* top = wxGetTopLevelParent(this)) {
        top->Unbind(wxEVT_MENU_OPEN, &cPanelSurface::onMenuOpen, this);
        top->Unbind(wxEVT_MENU_CLOSE, &cPanelSurface::onMenuClose, this);
    }
}

std::function<void(const std::string&)> cPanelSurface::messageSink() {
    return [this](const std::string& text) { tellMessage(text); };
}

std::unique_ptr<cMapTool> cPanelSurface::makeSelectTool() { return std::make_unique<cSelectTool>(mSession, messageSink()); }

std::unique_ptr<cMapTool> cPanelSurface::makePlaceTool() {
    // mirrorMode is read through the lambda on each call, so a later change reaches the tool
    // already in use.
    return std::make_unique<cPlaceTool>(mSession, messageSink(), [this] { return mirrorMode; });
}

void cPanelSurface::useTool(std::unique_ptr<cMapTool> tool) {
    if (mDragging && HasCapture())
        ReleaseMouse();
    mDragging = false;
    // The outgoing tool is parked in mRetired rather than destroyed. useTool can run from inside
    // that tool's own press, and leftDown frees it only after press has returned.
    mRetired = std::move(mTool);
    mTool = std::move(tool);
}

void cPanelSurface::pickStartingView() {
    // When the starting view tool calls its callback, the select tool takes over again.
    useTool(std::make_unique<cStartingViewTool>(mSession, messageSink(), [this] { useTool(makeSelectTool()); }));
}

void cPanelSurface::viewUpdate(unsigned newZoom, int height, int width) {
    // Zero for zoom, height or width keeps the current zoom or takes the client size instead.
    if (newZoom != 0)
        zoom = newZoom;
    const wxSize client = GetClientSize();
    const unsigned w = static_cast<unsigned>(width != 0 ? width : std::max(client.x, 0));
    const unsigned h = static_cast<unsigned>(height != 0 ? height : std::max(client.y, 0));
    cScreenPlayfield& view = playfield();
    view.width = w;
    view.height = h;
    // Cells are 16 pixels at zoom 1, so these are counts of cells in view plus one for a partly
    // shown cell. For example, width 800 at zoom 2 gives 800 / 2 / 16 + 1 = 26 columns.
    mSession.viewColumns = static_cast<int>(w / zoom / 16 + 1);
    mSession.viewRows = static_cast<int>(h / zoom / 16 + 1);
    view.invalidate();
    Refresh(false);
    repaintMinimap();
}

cScreenPlayfield& cPanelSurface::playfield() { return mRenderers.playfield(); }

void cPanelSurface::repaintMinimap() {
    if (minimapView)
        minimapView->Refresh(false);
}

uint16_t cPanelSurface::hoveredPosition() const { return mRenderers.playfield().cellAt(mouseX, mouseY); }

std::string cPanelSurface::hoveredDescription() const {
    const uint16_t position = hoveredPosition();
    if (!mouseInside || position == cObject::offMap)
        return "";
    const cScenario& scenario = mSession.shownDocument();
    // Cells are numbered row by row, 64 to a row, so cell 130 is column 2, row 2.
    std::string text = "Column " + std::to_string(position % 64) + ", row " + std::to_string(position / 64) +
                       " (cell " + std::to_string(position) + ")  " +
                       landscapeTypeName(scenario.grid().landscapeTypeAt(position));
    const cGameNames& names = mSession.game().names();
    for (const cObject* object : scenario.objectsAt(position)) {
        const std::string type = object->isUnit() ? names.unitTypeName(object->typeIndex)
                                                  : names.structureTypeName(object->typeIndex);
        text += "  " + type + " (" + names.houseName(object->owner->index) + ")";
    }
    return text;
}

void cPanelSurface::tellMessage(const std::string& text) {
    if (showMessage)
        showMessage(text);
}

void cPanelSurface::onPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // The scroll timer starts on the first paint with a non-empty client and then ticks every 100
    // ms.
    if (paintTo(dc) && !scrollTimer.IsRunning())
        scrollTimer.Start(100, wxTIMER_CONTINUOUS);
}

bool cPanelSurface::paintTo(wxDC& dc) {
    const wxSize client = GetClientSize();
    // An empty client is only cleared to black and reports false, so the timer does not start yet.
    if (client.x <= 0 || client.y <= 0) {
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        return false;
    }
    // Enlarging reads only the top-left part of a picture of the client's
    // size: one of that part's size touches a quarter of the memory at zoom 2.
    // It is enlarged a row at a time straight into the bitmap.
    const int factor = static_cast<int>(zoom);
    cSurface picture(std::min(client.x, cSurface::scaledSourceSide(client.x, factor)),
                     std::min(client.y, cSurface::scaledSourceSide(client.y, factor)));
    playfield().draw(picture);
    // The tool's own outlines are drawn onto the picture before it is enlarged, so they scale with
    // the zoom.
    playfield().drawOutlines(picture, mTool->outlines());
    dc.DrawBitmap(enlargedToBitmap(picture.surface, factor, client.x, client.y), 0, 0, false);
    return true;
}

void cPanelSurface::onResize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    viewUpdate(zoom, client.y, client.x);
    // Skip lets the size event continue to the default handling.
    event.Skip();
}

void cPanelSurface::onMouse(wxMouseEvent& event) {
    if (event.Leaving()) {
        mouseInside = false;
        if (showHover)
            showHover("");
        // On leaving, the tool is handed offMap and the panel repaints only if the tool's outlines
        // change.
        if (mTool->hover({cObject::offMap, false, false}))
            Refresh(false);
        return;
    }
    const int rotation = event.GetWheelRotation();
    // The wheel (with or without Ctrl) zooms between 1 and 4 and stops there.
    if (rotation > 0)
        viewUpdate(std::min(zoom + 1, kZoomMax), 0, 0);
    else if (rotation < 0)
        viewUpdate(std::max(zoom - 1, kZoomMin), 0, 0);

    const wxPoint at = event.GetPosition();
    const wxSize client = GetClientSize();
    // Outside the client, mouseX and mouseY keep their last inside values.
    mouseInside = at.x >= 0 && at.y >= 0 && at.x < client.x && at.y < client.y;
    if (mouseInside) {
        // Screen pixels are divided by the zoom; at zoom 3, x = 100 gives 33.
        mouseX = static_cast<int>(static_cast<unsigned>(at.x) / zoom);
        mouseY = static_cast<int>(static_cast<unsigned>(at.y) / zoom);
    }
    const bool toolChanged = mTool->hover({mouseInside ? hoveredPosition() : cObject::offMap, event.ShiftDown(),
                                           event.ControlDown()});
    // While the session has something pending, its preview follows the pointer, so every move
    // repaints.
    if (playfield().mouseMove(mouseX, mouseY) || mSession.pending() || toolChanged)
        Refresh(false);
    if (showHover)
        showHover(hoveredDescription());

    // A press counts only inside the client, and drags reach the tool only after a press that
    // started a drag.
    if (event.LeftDown() && mouseInside)
        leftDown(event);
    else if (event.Dragging() && event.LeftIsDown() && mDragging && mouseInside) {
        mTool->drag({hoveredPosition(), event.ShiftDown(), event.ControlDown()});
        Refresh(false);
    }
    // The release is handled wherever it happens, so a captured drag still ends outside the panel.
    if (event.LeftUp())
        leftUp();
    // Zooming towards the pointer comes last, once mouseX and mouseY hold this event's position.
    if (rotation != 0)
        zoomTowardsMouse();
    repaintMinimap();
}

void cPanelSurface::leftDown(const wxMouseEvent& event) {
    SetFocus();
    // The last message was about the click before; this one may tell its own.
    tellMessage("");
    const uint16_t position = hoveredPosition();
    if (position == cObject::offMap)
        return;
    // The cell commands and Delete act on the last cell pressed.
    mContextMenu->pointAt(position);
    cMapTool& tool = *mTool;
    tool.press({position, event.ShiftDown(), event.ControlDown()});
    // The tool that press may have replaced is freed only now, after press has returned.
    mRetired.reset();
    // mTool is read again because press may have switched tools, and the new tool decides whether
    // to drag.
    if (mTool->followsDrag()) {
        mDragging = true;
        CaptureMouse();
    }
    Refresh(false);
}

void cPanelSurface::leftUp() {
    if (HasCapture())
        ReleaseMouse();
    if (!mDragging)
        return;
    mDragging = false;
    mTool->release();
    Refresh(false);
}

void cPanelSurface::zoomTowardsMouse() {
    cScreenPlayfield& view = playfield();
    // Moves the view's top-left so the pointed cell sits a quarter of the view's columns and rows
    // in from the top-left. For example, mouseX 320 is cell 20 of the view; with 26 columns and
    // viewX 10, the new left column is 20 - 6 + 10 = 24.
    view.setView(mouseX / 16 - mSession.viewColumns / 4 + view.viewX, mouseY / 16 - mSession.viewRows / 4 + view.viewY);
    Refresh(false);
}

// The pointer is asked where it is, not only remembered: after a popup
// menu or while the window is inactive the last motion event may be stale.
void cPanelSurface::onTimer(wxTimerEvent&) {
    // There is nothing to follow while the pointer is outside, a menu is open or the panel is
    // hidden.
    if (!mouseInside || menuOpen || !IsShownOnScreen())
        return;
    if (!GetClientRect().Contains(ScreenToClient(wxGetMousePosition()))) {
        mouseInside = false;
        return;
    }
    // mouseMove reports whether the playfield changed for the resting pointer; only then are the
    // map and minimap repainted.
    if (playfield().mouseMove(mouseX, mouseY)) {
        Refresh(false);
        repaintMinimap();
    }
}

void cPanelSurface::onMenuOpen(wxMenuEvent& event) {
    menuOpen = true;
    event.Skip();
}

void cPanelSurface::onMenuClose(wxMenuEvent& event) {
    menuOpen = false;
    // As after a popup, the pointer counts as outside until its next motion over the map.
    mouseInside = false;
    event.Skip();
}

void cPanelSurface::popup(wxMenu& menu) {
    // menuOpen stays true for the whole popup call, so the timer stays idle while the menu shows.
    menuOpen = true;
    cUserPrompts::popupMenu(*this, menu);
    menuOpen = false;
    // The pointer may now be anywhere: wait for it to move over the map again.
    mouseInside = false;
}

void cPanelSurface::onRightDown(wxMouseEvent& event) {
    // Running the event through onMouse first updates the pointer position, so hoveredPosition is
    // the clicked cell.
    onMouse(event);
    const uint16_t position = hoveredPosition();
    if (position == cObject::offMap)
        return;
    mContextMenu->popupAt(position);
    Refresh(false);
}

void cPanelSurface::onKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Delete works only without modifiers; R rotates with or without Shift (Shift turns left) but
    // not with Ctrl or Alt.
    if ((key == WXK_DELETE || key == WXK_NUMPAD_DELETE) && !event.HasAnyModifiers())
        mContextMenu->deleteSelection();
    else if ((key == 'R' || key == 'r') && !event.ControlDown() && !event.AltDown())
        mContextMenu->rotateSelection(event.ShiftDown());
    else if (!selectionKey(event) && !arrowKey(event))
        event.Skip();
    // Unhandled keys have already been skipped on to the parent; the panel repaints either way.
    Refresh(false);
}

// Escape gives up what the tool is doing (a paste, a drag) or clears the selection.
bool cPanelSurface::selectionKey(const wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_ESCAPE || event.HasAnyModifiers())
        return false;
    // While the session has something pending, the tool is not asked, and Escape goes on
    // unhandled.
    const bool gaveUp = !mSession.pending() && mTool->cancel();
    Refresh(false);
    return gaveUp;
}

// A selection moves by a cell (Shift: kLongStep); with nothing selected the
// view scrolls by a cell (Shift: shiftScrollCells).
bool cPanelSurface::arrowKey(const wxKeyEvent& event) {
    if (event.ControlDown() || event.AltDown())
        return false;
    int columns = 0;
    int rows = 0;
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        columns = -1;
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        columns = 1;
        break;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        rows = -1;
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        rows = 1;
        break;
    default:
        return false;
    }
    if (!mSession.selection().empty()) {
        const int step = event.ShiftDown() ? kLongStep : 1;
        mCommands->moveSelection(columns * step, rows * step);
        return true;
    }
    const int step = event.ShiftDown() ? shiftScrollCells : 1;
    scrollBy(columns * step, rows * step);
    return true;
}

void cPanelSurface::scrollBy(int columns, int rows) {
    cScreenPlayfield& view = playfield();
    view.setView(view.viewX + columns, view.viewY + rows);
    Refresh(false);
    repaintMinimap();
}

void cPanelSurface::setStartingViewHere() {
    const cScreenPlayfield& view = mRenderers.playfield();
    // The starting view is the view's top-left, raised to the play area's top-left when the view
    // starts outside it; viewX 2 with the play area starting at column 8, for example, gives
    // column 8.
    const int column = std::max<int>(view.viewX, view.playArea().x);
    const int row = std::max<int>(view.viewY, view.playArea().y);
    mSession.apply(cSetViewCell{cSetViewCell::Which::StartingView, static_cast<uint16_t>(row * 64 + column)});
    tellMessage("The scenario now starts with this view.");
}
