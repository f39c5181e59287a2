#include "ui/cPanelSurface.h"

#include "edit/cMapListEdits.h"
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
#include "ui/cUserPrompts.h"
#include "ui/surfaceToBitmap.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>

#include <algorithm>

namespace {

constexpr int kActionCount = 14;
constexpr unsigned kZoomMin = 1;
constexpr unsigned kZoomMax = 4;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(cPanelSurface, wxPanel)
    EVT_TIMER(cPanelSurface::ID_SCROLL_TIMER, cPanelSurface::onTimer)
    EVT_MENU_RANGE(cPanelSurface::ID_ORDER_FIRST, cPanelSurface::ID_ORDER_LAST, cPanelSurface::onOrder)
    EVT_SIZE(cPanelSurface::onResize)
    EVT_RIGHT_DOWN(cPanelSurface::onRightDown)
    EVT_PAINT(cPanelSurface::onPaint)
    EVT_MOUSE_EVENTS(cPanelSurface::onMouse)
    EVT_KEY_DOWN(cPanelSurface::onKey)
    EVT_MENU(cPanelSurface::ID_DELETE, cPanelSurface::onDelete)
    EVT_MENU(cPanelSurface::ID_ROTATE, cPanelSurface::onRotate)
    EVT_MENU(cPanelSurface::ID_ADD_BLOOM, cPanelSurface::onAddToList)
    EVT_MENU(cPanelSurface::ID_ADD_FIELD, cPanelSurface::onAddToList)
    EVT_MENU(cPanelSurface::ID_ADD_SPECIAL, cPanelSurface::onAddToList)
    EVT_MENU(cPanelSurface::ID_SET_STARTING_VIEW, cPanelSurface::onSetStartingView)
    EVT_MENU(cPanelSurface::ID_SET_CURSOR, cPanelSurface::onSetCursor)
wxEND_EVENT_TABLE()
    // clang-format on

    cPanelSurface::cPanelSurface(wxWindow* parent, cSession& session, cSessionRenderers& renderers)
    : wxPanel(parent, 1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxWANTS_CHARS, "panel"),
      scrollTimer(this, ID_SCROLL_TIMER), mSession(session), mRenderers(renderers) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    buildMenus();
    // The menu bar's menus open over the panel: scrolling waits while one is open.
    if (wxWindow* top = wxGetTopLevelParent(this)) {
        top->Bind(wxEVT_MENU_OPEN, &cPanelSurface::onMenuOpen, this);
        top->Bind(wxEVT_MENU_CLOSE, &cPanelSurface::onMenuClose, this);
    }
}

cPanelSurface::~cPanelSurface() {
    scrollTimer.Stop();
    if (wxWindow* top = wxGetTopLevelParent(this)) {
        top->Unbind(wxEVT_MENU_OPEN, &cPanelSurface::onMenuOpen, this);
        top->Unbind(wxEVT_MENU_CLOSE, &cPanelSurface::onMenuClose, this);
    }
}

void cPanelSurface::buildMenus() {
    menuStructure = std::make_unique<wxMenu>();
    menuStructure->Append(ID_DELETE, "Delete\tDel");

    menuUnit = std::make_unique<wxMenu>();
    menuUnit->Append(ID_ROTATE, "Rotate\tR");
    auto* orders = new wxMenu();
    menuUnit->AppendSubMenu(orders, "Orders");
    menuUnit->AppendSeparator();
    menuUnit->Append(ID_DELETE, "Delete\tDel");

    menuCell = std::make_unique<wxMenu>();
    menuCell->Append(ID_ADD_BLOOM, "Add Spice Bloom");
    menuCell->Append(ID_ADD_FIELD, "Add Spice Field");
    menuCell->Append(ID_ADD_SPECIAL, "Add Special");
    menuCell->AppendSeparator();
    menuCell->Append(ID_SET_CURSOR, "Set Cursor Here");
    menuCell->Append(ID_SET_STARTING_VIEW, "Set Starting View Here");
    menuCell->AppendSeparator();
    menuCell->Append(ID_DELETE, "Delete\tDel");

    const cGameNames& names = mSession.game().names();
    for (int i = 0; i < kActionCount; ++i)
        orders->AppendCheckItem(ID_ORDER_FIRST + i, wxString::FromUTF8(names.actionName(i).c_str()));
}

void cPanelSurface::viewUpdate(unsigned newZoom, int height, int width) {
    if (newZoom != 0)
        zoom = newZoom;
    const wxSize client = GetClientSize();
    const unsigned w = static_cast<unsigned>(width != 0 ? width : std::max(client.x, 0));
    const unsigned h = static_cast<unsigned>(height != 0 ? height : std::max(client.y, 0));
    cScreenPlayfield& view = playfield();
    view.width = w;
    view.height = h;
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
    if (paintTo(dc) && !scrollTimer.IsRunning())
        scrollTimer.Start(100, wxTIMER_CONTINUOUS);
}

bool cPanelSurface::paintTo(wxDC& dc) {
    const wxSize client = GetClientSize();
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
    dc.DrawBitmap(enlargedToBitmap(picture.surface, factor, client.x, client.y), 0, 0, false);
    return true;
}

void cPanelSurface::onResize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    viewUpdate(zoom, client.y, client.x);
    event.Skip();
}

void cPanelSurface::onMouse(wxMouseEvent& event) {
    if (event.Leaving()) {
        mouseInside = false;
        if (showHover)
            showHover("");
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
    mouseInside = at.x >= 0 && at.y >= 0 && at.x < client.x && at.y < client.y;
    if (mouseInside) {
        mouseX = static_cast<int>(static_cast<unsigned>(at.x) / zoom);
        mouseY = static_cast<int>(static_cast<unsigned>(at.y) / zoom);
    }
    if (playfield().mouseMove(mouseX, mouseY) || mSession.pending())
        Refresh(false);
    if (showHover)
        showHover(hoveredDescription());

    if (event.LeftDown() && mouseInside)
        leftDown();
    else if (event.Dragging() && event.LeftIsDown() && !mStroke.empty() && mouseInside)
        dragTo(hoveredPosition());
    if (event.LeftUp())
        finishStroke();
    if (rotation != 0)
        zoomTowardsMouse();
    repaintMinimap();
}

bool cPanelSurface::paintsAlongDrag() const {
    const cObject* pending = mSession.pending();
    return pending && pending->isStructure() && (pending->isSlab() || pending->typeIndex == cStructure::wallType);
}

void cPanelSurface::leftDown() {
    SetFocus();
    const uint16_t position = hoveredPosition();
    if (position == cObject::offMap)
        return;
    if (paintsAlongDrag()) {
        mStroke.assign(1, position);
        CaptureMouse();
        return;
    }
    if (mSession.pending()) {
        const std::string refusal = mSession.placementRefusal(position);
        if (!refusal.empty())
            tellMessage(refusal);
        else if (mSession.placePendingAt(position))
            tellMessage("");
    } else {
        mSession.selectAt(position);
        playfield().setSelectedCell(position);
    }
    Refresh(false);
}

// The cells between the last one of the stroke and `position`, so that a
// quick drag leaves no gaps.
void cPanelSurface::dragTo(uint16_t position) {
    if (position == cObject::offMap)
        return;
    int column = mStroke.back() % 64;
    int row = mStroke.back() / 64;
    const int toColumn = position % 64;
    const int toRow = position / 64;
    while (column != toColumn || row != toRow) {
        column += (toColumn > column) - (toColumn < column);
        row += (toRow > row) - (toRow < row);
        const uint16_t cell = static_cast<uint16_t>(row * 64 + column);
        if (std::find(mStroke.begin(), mStroke.end(), cell) == mStroke.end())
            mStroke.push_back(cell);
    }
}

void cPanelSurface::finishStroke() {
    if (HasCapture())
        ReleaseMouse();
    if (mStroke.empty())
        return;
    const std::vector<uint16_t> stroke = std::move(mStroke);
    mStroke.clear();
    const std::string refusal = mSession.placementRefusal(stroke.front());
    if (mSession.placePendingAlong(stroke) == 0)
        tellMessage(refusal.empty() ? "Nothing could be placed along the drag." : refusal);
    else
        tellMessage("");
    Refresh(false);
}

void cPanelSurface::zoomTowardsMouse() {
    cScreenPlayfield& view = playfield();
    view.setView(mouseX / 16 - mSession.viewColumns / 4 + view.viewX, mouseY / 16 - mSession.viewRows / 4 + view.viewY);
    Refresh(false);
}

// The pointer is asked where it is, not only remembered: after a popup
// menu or while the window is inactive the last motion event may be stale.
void cPanelSurface::onTimer(wxTimerEvent&) {
    if (!mouseInside || menuOpen || !IsShownOnScreen())
        return;
    if (!GetClientRect().Contains(ScreenToClient(wxGetMousePosition()))) {
        mouseInside = false;
        return;
    }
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
    mouseInside = false;
    event.Skip();
}

void cPanelSurface::popup(wxMenu& menu) {
    menuOpen = true;
    cUserPrompts::popupMenu(*this, menu);
    menuOpen = false;
    // The pointer may now be anywhere: wait for it to move over the map again.
    mouseInside = false;
}

void cPanelSurface::onRightDown(wxMouseEvent& event) {
    onMouse(event);
    const uint16_t position = hoveredPosition();
    if (position == cObject::offMap)
        return;
    mMenuCell = position;
    if (mSession.selectedPosition() != position) {
        mSession.selectAt(position);
        playfield().setSelectedCell(position);
    }
    const cObject* chosen = mSession.selected();
    if (chosen && chosen->isUnit()) {
        const auto* unit = static_cast<const cUnit*>(chosen);
        for (int i = 0; i < kActionCount; ++i)
            menuUnit->Check(ID_ORDER_FIRST + i, unit->action == i);
        popup(*menuUnit);
    } else if (chosen && chosen->isStructure()) {
        popup(*menuStructure);
    } else {
        popup(*menuCell);
    }
}

void cPanelSurface::onKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if ((key == WXK_DELETE || key == WXK_NUMPAD_DELETE) && !event.HasAnyModifiers()) {
        wxCommandEvent command(wxEVT_MENU, ID_DELETE);
        onDelete(command);
    } else if ((key == 'R' || key == 'r') && !event.HasAnyModifiers()) {
        wxCommandEvent command(wxEVT_MENU, ID_ROTATE);
        onRotate(command);
    } else {
        event.Skip();
    }
}

void cPanelSurface::onRotate(wxCommandEvent&) {
    if (!mSession.rotateSelected())
        tellMessage("Select a unit to rotate it.");
    Refresh(false);
}

void cPanelSurface::onOrder(wxCommandEvent& event) {
    cObject* chosen = mSession.selected();
    if (!chosen || !chosen->isUnit())
        return;
    auto* unit = static_cast<cUnit*>(chosen);
    const int order = event.GetId() - ID_ORDER_FIRST;
    mSession.edit("Order " + mSession.game().names().actionName(order),
                  [&](cScenario&) { unit->action = static_cast<uint16_t>(order); });
}

void cPanelSurface::onDelete(wxCommandEvent&) {
    if (mSession.deleteSelected()) {
        Refresh(false);
        return;
    }
    const uint16_t position = mSession.selectedPosition();
    const cMapCell* cell = mSession.document().grid().at(position);
    if (!cell || mSession.document().grid().landscapeTypeAt(position) != cMapGrid::landscapeBloom)
        return;
    std::string list = mSession.document().bloomList;
    if (!cMapListEdits::remove(list, position))
        return;
    mSession.edit("Delete Bloom", [&](cScenario& changed) {
        cMapCell& changedCell = changed.grid()[position];
        changedCell.occupant = nullptr;
        changedCell.overlayTile = cMapCell::noOverlay;
        changed.bloomList = list;
        changed.buildMap();
    });
    Refresh(false);
}

void cPanelSurface::onAddToList(wxCommandEvent& event) {
    if (mMenuCell == cObject::offMap)
        return;
    const int id = event.GetId();
    const auto listOf = [id](cScenario& scenario) -> std::string& {
        return id == ID_ADD_BLOOM ? scenario.bloomList : id == ID_ADD_FIELD ? scenario.fieldList : scenario.specialList;
    };
    std::string changedList = listOf(mSession.document());
    if (!cMapListEdits::add(changedList, mMenuCell))
        return;
    mSession.edit(id == ID_ADD_BLOOM ? "Add Spice Bloom" : id == ID_ADD_FIELD ? "Add Spice Field" : "Add Special",
                  [&](cScenario& changed) {
        listOf(changed) = changedList;
        changed.buildMap();
    });
}

void cPanelSurface::setStartingViewHere() {
    const cScreenPlayfield& view = mRenderers.playfield();
    const int column = std::max<int>(view.viewX, view.playArea().x);
    const int row = std::max<int>(view.viewY, view.playArea().y);
    mSession.setStartingView(static_cast<uint16_t>(row * 64 + column));
    tellMessage("The scenario now starts with this view.");
}

void cPanelSurface::onSetStartingView(wxCommandEvent&) { setStartingViewHere(); }

void cPanelSurface::onSetCursor(wxCommandEvent&) {
    if (mMenuCell == cObject::offMap)
        return;
    mSession.setCursorCell(mMenuCell);
    playfield().setSelectedCell(mMenuCell);
    Refresh(false);
}
