/*
 * Drives the editor's map panel with synthetic wxWidgets mouse, timer and menu events, then checks
 * the session, the scenario document, its grid and the painted pixels. Zoom and paint cases
 * compare what the panel shows with pictures composed directly from the playfield. Click and
 * context-menu cases cover placing, selecting, setting the cursor, rotating, giving orders,
 * deleting and editing the spice lists. The last cases check how the scroll timer and a minimap
 * click move the view. Every case calls startEditor first, and it must succeed before panel,
 * session or document are touched.
 */
#include "ui/cMapContextMenu.h"
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "edit/objectIdsWhere.h"
#include "render/cScreenPlayfield.h"
#include "render/cSurface.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "ui/cPanelMinimap.h"
#include "ui/cPanelSurface.h"
#include "ui/surfaceToBitmap.h"

#include <wx/dcmemory.h>
#include <wx/menu.h>

#include <algorithm>

namespace {

class PanelSurfaceTest : public EditorFixture {
protected:
    // Returned by reference, so occupant reads after an event see the edits that event made.
    cMapGrid& grid() { return document().grid(); }
};

TEST_F(PanelSurfaceTest, WheelZoomStopsAtOneAndFourAndTheViewCountsFollow)
{
    ASSERT_TRUE(startEditor());
    const wxSize client = panel->GetClientSize();
    EXPECT_EQ(panel->zoom, 2u);
    // View columns follow width / zoom / 16 + 1 in integer steps; for example, an 800 pixel client
    // at zoom 2 gives 800 / 2 / 16 + 1 = 26.
    EXPECT_EQ(session().viewColumns, client.x / 2 / 16 + 1);
    // Each pair is a wheel rotation and the zoom expected after it; the repeated 4 and 1 show that
    // further steps past either end change nothing.
    const std::pair<int, unsigned> steps[] = {{120, 3}, {120, 4}, {120, 4}, {-120, 3}, {-120, 2}, {-120, 1}, {-120, 1}};
    for (const auto& [rotation, zoom] : steps) {
        mouse(wxEVT_MOUSEWHEEL, 100, 100, rotation);
        EXPECT_EQ(panel->zoom, zoom);
        EXPECT_EQ(session().viewColumns, static_cast<int>(client.x / zoom / 16 + 1));
        EXPECT_EQ(session().viewRows, static_cast<int>(client.y / zoom / 16 + 1));
    }
    // From zoom 1, three steps up give 2, 3 and then 4, so the paint check starts at the largest
    // zoom.
    for (int step = 0; step < 3; ++step)
        mouse(wxEVT_MOUSEWHEEL, 100, 100, 120);
    EXPECT_EQ(panel->zoom, 4u);

    // Zooming out shows more cells than the terrain drawn at zoom 4 holds:
    // the picture must match one composed from scratch.
    const auto paint = [this] {
        wxBitmap bitmap(panel->GetClientSize());
        {
            wxMemoryDC dc(bitmap);
            EXPECT_TRUE(panel->paintTo(dc));
        }
        return bitmap.ConvertToImage();
    };
    // This paint is discarded; it only leaves the playfield holding what it drew at zoom 4.
    paint();
    panel->viewUpdate(1, 0, 0);
    ASSERT_EQ(panel->zoom, 1u);
    const wxImage shown = paint();
    // After invalidate, the next paint composes everything again, which gives the reference
    // picture.
    playfield().invalidate();
    const wxImage composedAnew = paint();
    // wxImage keeps three RGB bytes per pixel with no row padding, so a 400 by 300 picture spans
    // 360000 bytes.
    const size_t bytes = static_cast<size_t>(shown.GetWidth()) * shown.GetHeight() * 3;
    EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + bytes, composedAnew.GetData()));
}

// The panel composes only the part of the picture that its zoom enlarges; what
// it shows is the client-sized picture enlarged, up to the right and bottom edges.
TEST_F(PanelSurfaceTest, ZoomedPaintIsTheWholePictureEnlarged)
{
    ASSERT_TRUE(startEditor());
    for (unsigned zoom = 2; zoom <= 4; ++zoom) {
        SCOPED_TRACE(zoom);
        panel->viewUpdate(zoom, 0, 0);
        const wxSize client = panel->GetClientSize();
        wxBitmap bitmap(client);
        {
            wxMemoryDC dc(bitmap);
            ASSERT_TRUE(panel->paintTo(dc));
        }
        const wxImage shown = bitmap.ConvertToImage();
        // The expected picture is the whole client-sized playfield drawn at scale 1, then enlarged
        // by the zoom and cut to the client size.
        cSurface whole(client.x, client.y);
        playfield().draw(whole);
        const wxImage expected =
            surfaceToBitmap(whole.getScaled(static_cast<int>(zoom), client.x, client.y), client.x, client.y)
                .ConvertToImage();
        // Both byte ranges are read with the shown image's length, so the sizes must match first.
        ASSERT_EQ(shown.GetSize(), expected.GetSize());
        const size_t bytes = static_cast<size_t>(shown.GetWidth()) * shown.GetHeight() * 3;
        EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + bytes, expected.GetData()));
    }
}

TEST_F(PanelSurfaceTest, ClickPlacesThePickedObjectInItsHouse)
{
    ASSERT_TRUE(startEditor());
    command(4009);      // Fremen
    command(3040 + 9);  // a tank
    // emptySandCell gives 0 when it finds no cell, hence the check; cells count row * 64 + column.
    const uint16_t target = emptySandCell();
    ASSERT_NE(target, 0);
    const wxPoint at = cellPoint(target % 64, target / 64);
    const int cursor = document().cursorPos;
    mouse(wxEVT_LEFT_DOWN, at.x, at.y);

    EXPECT_NE(session().pending(), nullptr) << "the tool stays chosen";
    cObject* placed = grid()[target].occupant;
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(placed->isUnit());
    // House index 3 and type 9 are the house and unit picked by the two commands above.
    EXPECT_EQ(placed->owner->index, 3);
    EXPECT_EQ(placed->typeIndex, 9);
    // A placed unit starts with the action named "Area Guard" in the game's names.
    EXPECT_EQ(static_cast<cUnit*>(placed)->action, editor->game().names().action("Area Guard"));
    EXPECT_EQ(document().house(3).units.count(9), 1u);
    EXPECT_EQ(document().cursorPos, cursor) << "only Set Cursor Here moves the cursor";
    EXPECT_TRUE(document().modified());
}

// With no tool picked, a left click on empty sand changes nothing; only the cell menu's Set Cursor
// Here then moves cursorPos, and that marks the document modified.
TEST_F(PanelSurfaceTest, ClickWithoutPickedObjectOnlySelects)
{
    ASSERT_TRUE(startEditor());
    const int cursor = document().cursorPos;
    const uint16_t target = emptySandCell();
    const wxPoint at = cellPoint(target % 64, target / 64);
    mouse(wxEVT_LEFT_DOWN, at.x, at.y);
    EXPECT_TRUE(session().selection().empty()) << "an empty cell selects nothing";
    EXPECT_EQ(document().cursorPos, cursor);
    EXPECT_FALSE(document().modified());

    mouse(wxEVT_RIGHT_DOWN, at.x, at.y);
    // Comparing poppedMenu with the panel's menus tells which one the right click chose for what
    // lies under the pointer.
    ASSERT_EQ(poppedMenu, panel->contextMenu().cellMenu.get());
    wxCommandEvent setCursor(wxEVT_MENU, cMapContextMenu::ID_SET_CURSOR);
    panel->GetEventHandler()->ProcessEvent(setCursor);
    EXPECT_EQ(document().cursorPos, target);
    EXPECT_TRUE(document().modified());
}

TEST_F(PanelSurfaceTest, UnitMenuShowsItsOrderAndRotatesOrdersAndDeletes)
{
    ASSERT_TRUE(startEditor());
    // ID000=Atreides,Tank,256,1366,64,Guard
    cObject* occupant = grid()[1366].occupant;
    ASSERT_NE(occupant, nullptr);
    ASSERT_TRUE(occupant->isUnit());
    auto* tank = static_cast<cUnit*>(occupant);
    // Cell 1366 is column 1366 % 64 = 22 and row 1366 / 64 = 21.
    const wxPoint at = cellPoint(1366 % 64, 1366 / 64);
    mouse(wxEVT_RIGHT_DOWN, at.x, at.y);
    ASSERT_EQ(poppedMenu, panel->contextMenu().unitMenu.get());
    // Order items use ids 2000 plus the action index; only the tank's current order may be
    // checked.
    for (int action = 0; action < 14; ++action)
        EXPECT_EQ(panel->contextMenu().unitMenu->IsChecked(2000 + action), action == tank->action) << action;

    // An eighth of a turn a step, so the diagonals are reached; the status
    // bar tells the facing.
    wxCommandEvent rotate(wxEVT_MENU, cMapContextMenu::ID_ROTATE);
    panel->GetEventHandler()->ProcessEvent(rotate);
    // The tank starts at 64, so one step forward gives 96. Two steps back then give 96 - 64 = 32,
    // which puts each step at 32.
    EXPECT_EQ(tank->bodyOrientation[2], 96);
    EXPECT_EQ(tank->turretOrientation[2], 96) << "the turret turns with the body";
    EXPECT_TRUE(document().modified());
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "Facing south-east (96)");
    for (int turn = 0; turn < 2; ++turn) {
        wxCommandEvent back(wxEVT_MENU, cMapContextMenu::ID_ROTATE_BACK);
        panel->GetEventHandler()->ProcessEvent(back);
    }
    EXPECT_EQ(tank->bodyOrientation[2], 32);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "Facing north-east (32)");

    // Id 2004 picks order 4.
    wxCommandEvent order(wxEVT_MENU, 2000 + 4);
    panel->GetEventHandler()->ProcessEvent(order);
    EXPECT_EQ(tank->action, 4);

    wxCommandEvent remove(wxEVT_MENU, cMapContextMenu::ID_DELETE);
    panel->GetEventHandler()->ProcessEvent(remove);
    EXPECT_EQ(grid()[1366].occupant, nullptr);
    // Deleting removes the unit both from its cell and from house 1's units of type 9.
    EXPECT_EQ(document().house(1).units.count(9), 0u);
}

// With several objects selected, the menu is the one of the object under
// the pointer, and "Select All of This Type" goes by that object.
TEST_F(PanelSurfaceTest, SelectAllAlikeGoesByTheObjectClicked)
{
    ASSERT_TRUE(startEditor());
    cObject* yard = grid()[1170].occupant; // ID000=Atreides,Yard,256,1170
    cObject* tank = grid()[1366].occupant; // ID000=Atreides,Tank,256,1366,64,Guard
    ASSERT_TRUE(yard && tank);
    const cObjectId tankId = tank->id;
    // Selecting the yard as well as the tank shows that the menu and the type come from the object
    // under the pointer, not from the selection.
    session().select({yard->id, tankId});
    const wxPoint at = cellPoint(1366 % 64, 1366 / 64);
    mouse(wxEVT_RIGHT_DOWN, at.x, at.y);
    ASSERT_EQ(poppedMenu, panel->contextMenu().unitMenu.get());
    wxCommandEvent alike(wxEVT_MENU, cMapContextMenu::ID_SELECT_ALL_OF_TYPE);
    panel->GetEventHandler()->ProcessEvent(alike);
    // The expected selection is worked out separately: every unit with the tank's type index, in
    // the order objectIdsWhere gives.
    const std::vector<cObjectId> tanks = objectIdsWhere(
        document(), [&](const cObject& object) { return object.isUnit() && object.typeIndex == tank->typeIndex; });
    EXPECT_EQ(session().selection(), tanks);
    EXPECT_NE(std::find(tanks.begin(), tanks.end(), tankId), tanks.end());
}

TEST_F(PanelSurfaceTest, StructureMenuDeletesTheStructure)
{
    ASSERT_TRUE(startEditor());
    // ID000=Atreides,Yard,256,1170 (2 x 2)
    cObject* yard = grid()[1170].occupant;
    ASSERT_NE(yard, nullptr);
    ASSERT_TRUE(yard->isStructure());
    // Cell 1171 is the yard's second column, so a click on any of its cells finds the structure.
    const wxPoint at = cellPoint(1171 % 64, 1171 / 64);
    mouse(wxEVT_RIGHT_DOWN, at.x, at.y);
    ASSERT_EQ(poppedMenu, panel->contextMenu().structureMenu.get());
    wxCommandEvent remove(wxEVT_MENU, cMapContextMenu::ID_DELETE);
    panel->GetEventHandler()->ProcessEvent(remove);
    EXPECT_EQ(grid()[1170].occupant, nullptr);
    // 1235 is 1170 + 65, one row down and one column right: the yard's opposite corner.
    EXPECT_EQ(grid()[1235].occupant, nullptr);
    EXPECT_EQ(document().house(1).structures.count(17), 0u);
}

TEST_F(PanelSurfaceTest, CellMenuAddsAndDeletesSpice)
{
    ASSERT_TRUE(startEditor());
    cScenario& scenario = document();
    const uint16_t target = emptySandCell();
    ASSERT_NE(target, 0);
    const wxPoint at = cellPoint(target % 64, target / 64);
    mouse(wxEVT_RIGHT_DOWN, at.x, at.y);
    ASSERT_EQ(poppedMenu, panel->contextMenu().cellMenu.get());

    const std::string blooms = scenario.bloomList;
    wxCommandEvent bloom(wxEVT_MENU, cMapContextMenu::ID_ADD_BLOOM);
    panel->GetEventHandler()->ProcessEvent(bloom);
    // Adding appends a comma and the cell number to the list and turns that cell into bloom
    // landscape.
    EXPECT_EQ(scenario.bloomList, blooms + "," + std::to_string(target));
    EXPECT_EQ(grid().landscapeTypeAt(target), cMapGrid::landscapeBloom);
    EXPECT_TRUE(scenario.modified());

    panel->GetEventHandler()->ProcessEvent(bloom);
    // A second add of the same cell leaves the list as it was.
    EXPECT_EQ(scenario.bloomList, blooms + "," + std::to_string(target));

    wxCommandEvent remove(wxEVT_MENU, cMapContextMenu::ID_DELETE);
    panel->GetEventHandler()->ProcessEvent(remove);
    // Deleting restores the list exactly as it was before the add.
    EXPECT_EQ(scenario.bloomList, blooms);
    EXPECT_NE(grid().landscapeTypeAt(target), cMapGrid::landscapeBloom);

    const std::string specials = scenario.specialList;
    wxCommandEvent special(wxEVT_MENU, cMapContextMenu::ID_ADD_SPECIAL);
    panel->GetEventHandler()->ProcessEvent(special);
    EXPECT_EQ(scenario.specialList, specials + "," + std::to_string(target));

    const std::string fields = scenario.fieldList;
    wxCommandEvent field(wxEVT_MENU, cMapContextMenu::ID_ADD_FIELD);
    panel->GetEventHandler()->ProcessEvent(field);
    EXPECT_EQ(scenario.fieldList, fields + "," + std::to_string(target));
}

TEST_F(PanelSurfaceTest, TimerScrollsWhileTheMouseRestsAtTheLeftEdge)
{
    ASSERT_TRUE(startEditor());
    cScreenPlayfield& view = playfield();
    // Starting two cells right of and below the play area's corner leaves room to scroll left.
    view.setView(view.playArea().x + 2, view.playArea().y + 2);
    mouse(wxEVT_MOTION, 4, 100); // playfield x 2: inside the first four pixels
    // The pointer is warped as well as the motion event sent, so the timer also finds the mouse
    // resting at the edge.
    panel->WarpPointer(4, 100);
    wxTimerEvent tick(panel->scrollTimer);
    for (int i = 0; i < 4; ++i)
        panel->GetEventHandler()->ProcessEvent(tick);
    // After four ticks the view must sit exactly at the play area's left column, so scrolling must
    // not go past it.
    EXPECT_EQ(view.viewX, view.playArea().x);
}

TEST_F(PanelSurfaceTest, MinimapClickMovesTheViewButNotTheStartingView)
{
    ASSERT_TRUE(startEditor());
    cPanelMinimap& minimap = *frame->panelMinimap;
    cScreenPlayfield& view = playfield();
    // These counts drop the +1 from the view size, so they count only the cells that are fully
    // shown.
    const int columns = session().viewColumns - 1;
    const int rows = session().viewRows - 1;
    const int tactical = document().tacticalPos;

    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.m_x = 64;
    click.m_y = 64;
    minimap.GetEventHandler()->ProcessEvent(click);
    const auto& area = view.playArea();
    // If the view is at least as large as the play area, it is centred on the area; otherwise its
    // corner is clamped so it stays inside. For example, with 25 columns the corner is 32 - 13 =
    // 19 before clamping.
    const auto kept = [](int corner, int start, int size, int shown) {
        return shown >= size ? start - (shown - size) / 2 : std::clamp(corner, start, start + size - shown);
    };
    EXPECT_EQ(view.viewX, kept(32 - (columns + 1) / 2, area.x, area.width, columns));
    EXPECT_EQ(view.viewY, kept(32 - (rows + 1) / 2, area.y, area.height, rows));
    // The view moves, but tacticalPos, the scenario's starting view, is neither changed nor marked
    // modified.
    EXPECT_EQ(document().tacticalPos, tactical);
    EXPECT_FALSE(document().modified());
}

} // namespace
