#include "ui/cPanelSurface.h"

#include "edit/cMapListEdits.h"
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
    EVT_CLOSE(cPanelSurface::onClose)
    EVT_SIZE(cPanelSurface::onResize)
    EVT_RIGHT_DOWN(cPanelSurface::onRightDown)
    EVT_PAINT(cPanelSurface::onPaint)
    EVT_MOUSE_EVENTS(cPanelSurface::onMouse)
    EVT_MENU(cPanelSurface::ID_DELETE, cPanelSurface::onDelete)
    EVT_MENU(cPanelSurface::ID_ROTATE, cPanelSurface::onRotate)
    EVT_MENU(cPanelSurface::ID_ADD_BLOOM, cPanelSurface::onAddToList)
    EVT_MENU(cPanelSurface::ID_ADD_FIELD, cPanelSurface::onAddToList)
    EVT_MENU(cPanelSurface::ID_ADD_SPECIAL, cPanelSurface::onAddToList)
wxEND_EVENT_TABLE()
    // clang-format on

    cPanelSurface::cPanelSurface(wxWindow* parent, cSession& session, cSessionRenderers& renderers)
    : wxPanel(parent, 1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel"),
      scrollTimer(this, ID_SCROLL_TIMER), mSession(session), mRenderers(renderers) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    buildMenus();
    SetPosition(wxPoint(8, 8));
    SetSize(320, 334);
    CentreOnParent();
}

cPanelSurface::~cPanelSurface() { scrollTimer.Stop(); }

void cPanelSurface::buildMenus() {
    menuStructure = std::make_unique<wxMenu>();
    menuStructure->Append(ID_DELETE, "Delete");

    menuUnit = std::make_unique<wxMenu>();
    menuUnit->Append(ID_ROTATE, "Rotate");
    auto* orders = new wxMenu();
    orders->Append(ID_ORDER_FIRST, "Order");
    menuUnit->AppendSubMenu(orders, "Orders");
    menuUnit->AppendSeparator();
    menuUnit->Append(ID_DELETE, "Delete");

    menuCell = std::make_unique<wxMenu>();
    menuCell->Append(ID_ADD_BLOOM, "Add Spice Bloom");
    menuCell->Append(ID_ADD_FIELD, "Add Spice Field");
    menuCell->Append(ID_ADD_SPECIAL, "Add Special");
    menuCell->AppendSeparator();
    menuCell->Append(ID_DELETE, "Delete");

    orders->Destroy(ID_ORDER_FIRST);
    const cGameNames& names = mSession.game().names();
    for (int i = 0; i < kActionCount; ++i)
        orders->InsertCheckItem(i, ID_ORDER_FIRST + i, wxString::FromUTF8(names.actionName(i).c_str()));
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
    view.invalidate();
    mSession.viewColumns = static_cast<int>(w / zoom / 16 + 1);
    mSession.viewRows = static_cast<int>(h / zoom / 16 + 1);
    Refresh(false);
    repaintMinimap();
}

cScreenPlayfield& cPanelSurface::playfield() { return mRenderers.playfield(); }

void cPanelSurface::repaintMinimap() {
    if (minimapView)
        minimapView->Refresh(false);
}

uint16_t cPanelSurface::hoveredPosition() const {
    const cScreenPlayfield& view = mRenderers.playfield();
    const uint16_t row = static_cast<uint16_t>(view.viewY + mouseY / 16);
    const uint16_t column = static_cast<uint16_t>(view.viewX + mouseX / 16);
    return static_cast<uint16_t>(row * 64 + column);
}

void cPanelSurface::onPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    if (paintTo(dc))
        scrollTimer.Start(100, wxTIMER_CONTINUOUS);
}

bool cPanelSurface::paintTo(wxDC& dc) {
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0) {
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        return false;
    }
    cSurface picture(client.x, client.y);
    playfield().draw(picture);
    SDL_Surface* shown = zoom >= 2 ? picture.getScaled(static_cast<int>(zoom), client.x, client.y) : picture.surface;
    dc.DrawBitmap(surfaceToBitmap(shown, client.x, client.y), 0, 0, false);
    return true;
}

void cPanelSurface::onResize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    viewUpdate(zoom, client.y, client.x);
    event.Skip();
}

void cPanelSurface::onMouse(wxMouseEvent& event) {
    mouseOutside = false;
    cScreenPlayfield& view = playfield();
    const int rotation = event.GetWheelRotation();
    // The wheel (with or without Ctrl) zooms between 1 and 4 and stops there.
    if (rotation > 0)
        viewUpdate(std::min(zoom + 1, kZoomMax), 0, 0);
    else if (rotation < 0)
        viewUpdate(std::max(zoom - 1, kZoomMin), 0, 0);

    const wxPoint at = event.GetPosition();
    const wxSize client = GetClientSize();
    if (at.x < 0 || at.y < 0 || at.x >= client.x || at.y >= client.y) {
        mouseOutside = true;
        return;
    }
    mouseX = static_cast<int>(static_cast<unsigned>(at.x) / zoom);
    mouseY = static_cast<int>(static_cast<unsigned>(at.y) / zoom);
    if (mouseX == 0 || mouseY == 0)
        mouseOutside = true;
    hoveredCell = mouseOutside ? nullptr : &mSession.document().grid()[hoveredPosition()];

    if (event.LeftDown() && hoveredCell) {
        const uint16_t position = view.cellAt(mouseX, mouseY);
        mSession.document().cursorPos = hoveredCell->position;
        if (mSession.pending())
            mSession.placePendingAt(position);
        view.select(position);
        Refresh(false);
    }
    if (rotation != 0)
        zoomTowardsMouse();
    repaintMinimap();
}

void cPanelSurface::zoomTowardsMouse() {
    cScreenPlayfield& view = playfield();
    const int16_t columns = static_cast<int16_t>(mSession.viewColumns);
    const int16_t rows = static_cast<int16_t>(mSession.viewRows);
    const auto& area = view.playArea();
    const int16_t ax = static_cast<int16_t>(area.x), ay = static_cast<int16_t>(area.y);
    const int16_t aw = static_cast<int16_t>(area.width), ah = static_cast<int16_t>(area.height);
    int16_t nx = static_cast<int16_t>(mouseX / 16 - columns / 4 + view.viewX);
    int16_t ny = static_cast<int16_t>(mouseY / 16 - rows / 4 + view.viewY);
    if (nx < ax)
        nx = ax;
    if (nx + columns > ax + aw)
        nx = static_cast<int16_t>(ax + aw - columns);
    if (ny < ay)
        ny = ay;
    if (ny + rows > ay + ah)
        ny = static_cast<int16_t>(ay + ah - rows);
    if (ax <= nx && nx <= ax + aw && ay <= ny && ny <= ay + ah) {
        view.setView(nx, ny);
        Refresh(false);
    }
}

void cPanelSurface::onTimer(wxTimerEvent&) {
    if (!mouseOutside && playfield().mouseMove(mouseX, mouseY))
        Refresh(false);
}

void cPanelSurface::onRightDown(wxMouseEvent& event) {
    onMouse(event);
    if (!hoveredCell)
        return;
    cObject* occupant = hoveredCell->occupant;
    if (occupant && occupant->isUnit()) {
        const auto* unit = static_cast<const cUnit*>(occupant);
        for (int i = 0; i < kActionCount; ++i)
            menuUnit->Check(ID_ORDER_FIRST + i, unit->action == i);
        cUserPrompts::popupMenu(*this, *menuUnit);
    } else if (occupant && occupant->isStructure()) {
        cUserPrompts::popupMenu(*this, *menuStructure);
    } else {
        const uint16_t type = mSession.document().grid().landscapeTypeAt(hoveredCell->position);
        if (type != 4 && type != 5 && type != 7)
            cUserPrompts::popupMenu(*this, *menuCell);
    }
}

void cPanelSurface::onRotate(wxCommandEvent&) {
    if (!hoveredCell || !hoveredCell->occupant || !hoveredCell->occupant->isUnit())
        return;
    auto* unit = static_cast<cUnit*>(hoveredCell->occupant);
    mSession.edit("Rotate", [&](cScenario&) { unit->bodyOrientation[2] = static_cast<uint8_t>(unit->bodyOrientation[2] + 64); });
    viewUpdate(0, 0, 0);
}

void cPanelSurface::onOrder(wxCommandEvent& event) {
    if (!hoveredCell || !hoveredCell->occupant || !hoveredCell->occupant->isUnit())
        return;
    auto* unit = static_cast<cUnit*>(hoveredCell->occupant);
    mSession.edit("Order", [&](cScenario&) { unit->action = static_cast<uint16_t>(event.GetId() - ID_ORDER_FIRST); });
}

void cPanelSurface::onDelete(wxCommandEvent&) {
    if (!hoveredCell)
        return;
    cObject* occupant = hoveredCell->occupant;
    if (occupant && occupant->isUnit()) {
        mSession.edit("Delete", [&](cScenario&) { occupant->owner->removeUnit(static_cast<cUnit*>(occupant)); });
    } else if (occupant && occupant->isStructure()) {
        mSession.edit("Delete", [&](cScenario&) { occupant->owner->removeStructure(static_cast<cStructure*>(occupant)); });
    } else {
        const uint16_t position = hoveredPosition();
        if (mSession.document().grid().landscapeTypeAt(position) != cMapGrid::landscapeBloom)
            return;
        std::string list = mSession.document().bloomList;
        if (!cMapListEdits::remove(list, position))
            return;
        mSession.edit("Delete Bloom", [&](cScenario& changed) {
            hoveredCell->occupant = nullptr;
            hoveredCell->overlayTile = cMapCell::noOverlay;
            changed.bloomList = list;
            changed.buildMap();
        });
    }
    viewUpdate(0, 0, 0);
}

void cPanelSurface::onAddToList(wxCommandEvent& event) {
    if (!hoveredCell)
        return;
    cScenario& scenario = mSession.document();
    std::string* list = event.GetId() == ID_ADD_BLOOM   ? &scenario.bloomList
                        : event.GetId() == ID_ADD_FIELD ? &scenario.fieldList
                                                        : &scenario.specialList;
    std::string changedList = *list;
    if (!cMapListEdits::add(changedList, hoveredPosition()))
        return;
    mSession.edit(event.GetId() == ID_ADD_BLOOM   ? "Add Spice Bloom"
                  : event.GetId() == ID_ADD_FIELD ? "Add Spice Field"
                                                  : "Add Special",
                  [&](cScenario& changed) {
        *list = changedList;
        changed.buildMap();
    });
    viewUpdate(0, 0, 0);
}

void cPanelSurface::onClose(wxCloseEvent&) {}
