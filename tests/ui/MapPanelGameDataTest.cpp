// The map panel on the game's own scenarios; runs only when HALVEX_GAME_DATA
// names a folder with the game's files.
#include "fixtures/stageDocument.h"
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "game/cGameNames.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "render/cScreenPlayfield.h"
#include "render/wholeMapPicture.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "edit/cRotateUnits.h"
#include "edit/cSetBasics.h"
#include "render/cMinimap.h"
#include "render/cSessionRenderers.h"
#include "render/cSurface.h"
#include "ui/cMapContextMenu.h"
#include "ui/cPanelSurface.h"
#include "ui/cStatusFields.h"
#include "ui/cToolPalette.h"
#include "ui/placeBeside.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <functional>

namespace {

// Cell numbers run row*64 + column: 917 is row 14, column 21, the Quad's cell in SCENH005.
constexpr uint16_t kQuadCell = 917;
// 983 is row 15, column 23, the Construction Yard's cell.
constexpr uint16_t kYardCell = 983;

class MapPanelGameDataTest : public EditorFixture {
protected:
    // SCENH005 open in the editor, its view on the Construction Yard.
    bool openScenario()
    {
        // False when no game data folder is set or the editor fails to start, and each test then
        // skips.
        if (!useGameData() || !startEditor())
            return false;
        session().open({cScenarioSource::Kind::GameArchive, "SCENH005.INI"});
        showCell(kYardCell);
        return true;
    }
    void showCell(uint16_t position)
    {
        // Puts the cell three columns and three rows in from the view's top-left corner: for 983
        // the view starts at column 20, row 12.
        playfield().setView(position % 64 - 3, position / 64 - 3);
        panel->Refresh(false);
    }
    // A press and a release on the cell's point make one click.
    void click(uint16_t position)
    {
        const wxPoint at = cellPoint(position % 64, position / 64);
        mouse(wxEVT_LEFT_DOWN, at.x, at.y);
        mouse(wxEVT_LEFT_UP, at.x, at.y);
    }
    // Key events go to the map panel, which handles Delete and R, unlike frameKey's char hook on
    // the frame.
    void key(int code)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(event);
    }
    int typeNamed(bool structure, const std::string& name)
    {
        // Searches type indexes 0 to 31 for the name and gives -1 when none matches, so callers
        // must check before adding it to a tool id.
        const cGameNames& names = editor->game().names();
        for (int i = 0; i < 32; ++i)
            if ((structure ? names.structureTypeName(i) : names.unitTypeName(i)) == name)
                return i;
        return -1;
    }
    // Status bar field 1 holds the message of the last step.
    std::string statusMessage() { return frame->GetStatusBar()->GetStatusText(1).ToStdString(); }
    // The yard's cells and the tiles they show.
    std::vector<std::pair<uint16_t, int>> yardCells()
    {
        std::vector<std::pair<uint16_t, int>> cells;
        // The static_cast takes the yard cell's occupant as a structure; layoutCellsAt lists every
        // cell the yard covers when standing there.
        const auto* yard = static_cast<const cStructure*>(document().grid()[kYardCell].occupant);
        for (uint16_t cell : yard->layoutCellsAt(kYardCell))
            cells.emplace_back(cell, document().grid()[cell].overlayTile);
        return cells;
    }
    void expectYardIntact(const std::vector<std::pair<uint16_t, int>>& cells)
    {
        // Intact means each yard cell still has the yard as occupant and shows the tile it had
        // before.
        const cObject* yard = document().grid()[kYardCell].occupant;
        for (const auto& [cell, tile] : cells) {
            EXPECT_EQ(document().grid()[cell].occupant, yard) << cell;
            EXPECT_EQ(document().grid()[cell].overlayTile, tile) << cell;
        }
    }
    // SCENH005 saved with a Tank put beside the Quad at 917 (as an older
    // editor let users do) and loaded back from the file.
    void openWithStackedTank()
    {
        const int tank = typeNamed(false, "Tank");
        // The Tank is staged into the document, saved and reopened, so the stack reaches the
        // editor as loaded file content.
        fixtures::stageDocument(session(), [&](cScenario& scenario) { scenario.house(0).addUnit(uint16_t(tank), 256, kQuadCell, 64, 0); });
        const std::string path = (temp().path() / "STACKED.INI").string();
        session().save(path);
        session().open({cScenarioSource::Kind::IniFile, path});
        showCell(kQuadCell);
    }
};

TEST_F(MapPanelGameDataTest, PlacementOnATakenCellIsRefusedWithAReason)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    showCell(kQuadCell);
    command(cFrameHalvex::ID_TOOLBAR_UNITS + typeNamed(false, "Tank"));
    click(kQuadCell);
    // The refused click leaves the cell with its one object and the document unmodified.
    EXPECT_EQ(document().objectsAt(kQuadCell).size(), 1u);
    EXPECT_FALSE(document().modified());
    EXPECT_NE(statusMessage().find("taken"), std::string::npos) << statusMessage();
    EXPECT_NE(session().pending(), nullptr) << "the tool stays chosen";
}

TEST_F(MapPanelGameDataTest, StackedLoadedUnitsAreSelectedInTurnAndDeletedOneAtATime)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    openWithStackedTank();
    // The stacked tank from the file is kept, so two objects share the cell.
    ASSERT_EQ(document().objectsAt(kQuadCell).size(), 2u) << "the file's objects are all kept";

    // Repeated clicks on one cell select its objects in turn.
    click(kQuadCell);
    const cObject* first = session().selectedObject();
    click(kQuadCell);
    const cObject* second = session().selectedObject();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->typeIndex, second->typeIndex) << "the Quad and the Tank in turn";
    const uint16_t kept = first->typeIndex;

    // Delete removes only the selected object, and the one left becomes the cell's occupant again.
    key(WXK_DELETE);
    std::vector<cObject*> left = document().objectsAt(kQuadCell);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->typeIndex, kept);
    EXPECT_EQ(document().grid()[kQuadCell].occupant, left[0]);

    // Another click selects the remaining object, and deleting it empties the cell.
    click(kQuadCell);
    key(WXK_DELETE);
    EXPECT_TRUE(document().objectsAt(kQuadCell).empty());
}

TEST_F(MapPanelGameDataTest, ConstructionYardStaysWholeAfterARefusedOverlapAndADeletedNeighbour)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    const std::vector<std::pair<uint16_t, int>> cells = yardCells();
    ASSERT_EQ(cells.size(), 4u);
    const int windtrap = typeNamed(true, "Windtrap");
    ASSERT_GE(windtrap, 0);

    // A windtrap on the yard's last cell would cover taken cells, so it is refused with a message,
    // and the yard keeps its cells and tiles.
    command(cFrameHalvex::ID_TOOLBAR_STRUCTURES + windtrap);
    click(cells.back().first);
    EXPECT_FALSE(document().modified()) << "the windtrap would cover the yard";
    EXPECT_FALSE(statusMessage().empty());
    expectYardIntact(cells);

    // A windtrap a file put over the yard's corner: deleting it gives the yard its cell back.
    fixtures::stageDocument(session(), [&](cScenario& s) { s.house(0).addStructure(uint16_t(windtrap), 256, cells.back().first); });
    // Without a pending tool, the clicks select instead of placing.
    session().dropPending();
    click(cells.back().first);
    // Clicks cycle through the cell's objects until the windtrap is selected; a null selection
    // ends the loop.
    while (session().selectedObject() && session().selectedObject()->typeIndex != windtrap)
        click(cells.back().first);
    ASSERT_NE(session().selectedObject(), nullptr);
    key(WXK_DELETE);
    expectYardIntact(cells);
    EXPECT_EQ(document().house(0).structures.count(uint16_t(windtrap)), 0u);
}

TEST_F(MapPanelGameDataTest, ViewStaysWhileThePointerIsOutsideAndTheStartingViewIsKept)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    // The starting view is kept to show that moving the shown view leaves it alone.
    const int tactical = document().tacticalPos;
    showCell(kQuadCell);
    // The last motion the panel saw was at its left edge; then the pointer left it.
    mouse(wxEVT_MOTION, 2, 100);
    frame->WarpPointer(frame->GetClientSize().x - 10, frame->GetClientSize().y - 10);
    const int16_t viewX = playfield().viewX;
    const int16_t viewY = playfield().viewY;
    // Five seconds of the 100 ms scroll timer.
    wxTimerEvent tick(panel->scrollTimer);
    // Fifty ticks of the 100 ms timer make five seconds, and the view must not move while the
    // pointer is outside.
    for (int i = 0; i < 50; ++i)
        panel->GetEventHandler()->ProcessEvent(tick);
    EXPECT_EQ(playfield().viewX, viewX);
    EXPECT_EQ(playfield().viewY, viewY);

    const std::string path = (temp().path() / "SAVED.INI").string();
    session().save(path);
    const cLoadedScenario saved = editor->game().loader().load({cScenarioSource::Kind::IniFile, path});
    // The saved file keeps the old starting view, since only the shown view changed.
    EXPECT_EQ(saved.scenario->tacticalPos, tactical);

    command(cFrameHalvex::ID_SET_STARTING_VIEW);
    // The view origin is stored as a cell: with the view at column 18, row 11 after showCell(917),
    // that is 11*64 + 18 = 722.
    EXPECT_EQ(document().tacticalPos, viewY * 64 + viewX);
}

TEST_F(MapPanelGameDataTest, RotatedTankKeepsItsPictureThroughSaveAndLoad)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    const int tank = typeNamed(false, "Tank");
    command(cFrameHalvex::ID_TOOLBAR_UNITS + tank);
    const uint16_t cell = kQuadCell + 2;
    // Two cells right of the Quad, checked free before placing.
    ASSERT_TRUE(session().placementRefusal(cell).empty());
    click(cell);
    // Dropping the tool lets the next click select the new tank instead of placing another.
    session().dropPending();
    click(cell);
    ASSERT_NE(session().selectedObject(), nullptr);
    key('R');
    key('R');
    const auto* unit = static_cast<const cUnit*>(session().selectedObject());
    // After two R presses the body and turret facings are still equal.
    EXPECT_EQ(unit->bodyOrientation[2], unit->turretOrientation[2]);
    // Clearing the selection keeps the selection mark out of the picture.
    session().select({});
    // The whole map at zoom 1 before saving, compared with the map after reopening; a facing not
    // kept would change the tank's picture.
    const std::string before = wholeMapPicture(session(), 1);

    const std::string path = (temp().path() / "ROTATED.INI").string();
    session().save(path);
    session().open({cScenarioSource::Kind::IniFile, path});
    EXPECT_EQ(wholeMapPicture(session(), 1), before);
}

TEST_F(MapPanelGameDataTest, DraggedWallOfSixCellsIsOneEdit)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    const int wall = typeNamed(true, "Wall");
    ASSERT_GE(wall, 0);
    command(cFrameHalvex::ID_TOOLBAR_STRUCTURES + wall);
    // Six free cells in a row within the view.
    uint16_t start = 0;
    // Scans rows viewY+1 to viewY+9 and starting columns viewX+1 to viewX+5 for six free cells in
    // a row; the first run found ends both loops.
    for (int row = playfield().viewY + 1; row < playfield().viewY + 10 && !start; ++row)
        for (int column = playfield().viewX + 1; column < playfield().viewX + 6 && !start; ++column) {
            bool free = true;
            for (int k = 0; k < 6; ++k)
                free = free && session().placementRefusal(uint16_t(row * 64 + column + k)).empty();
            if (free)
                start = uint16_t(row * 64 + column);
        }
    ASSERT_NE(start, 0);
    int edits = 0;
    // Counts DocumentEdited changes while the drag runs, and the subscription is dropped right
    // after.
    const int key = session().subscribe([&](cSessionChange change) { edits += change == cSessionChange::DocumentEdited; });

    // Press, five drags across the next cells, then release on the sixth; the flag is true for the
    // press and drags and false for the release.
    mouseAtCell(wxEVT_LEFT_DOWN, start, true);
    for (int k = 1; k < 6; ++k)
        mouseAtCell(wxEVT_MOTION, uint16_t(start + k), true);
    mouseAtCell(wxEVT_LEFT_UP, uint16_t(start + 5), false);
    session().unsubscribe(key);

    // The whole drag is one edit, though it fills six cells.
    EXPECT_EQ(edits, 1);
    for (int k = 0; k < 6; ++k) {
        const cObject* occupant = document().grid()[uint16_t(start + k)].occupant;
        ASSERT_NE(occupant, nullptr) << k;
        EXPECT_EQ(occupant->typeIndex, wall);
    }
    EXPECT_NE(session().pending(), nullptr) << "the wall tool stays chosen";
}

} // namespace

namespace {

// Adds a frame-level key sender and access to the status fields to the map panel helpers.
class MainWindowGameDataTest : public MapPanelGameDataTest {
protected:
    // An arrow (or another key) as the frame receives it, whatever has the focus.
    void frameKey(int code, bool shift = false)
    {
        // A char-hook event on the frame, with Shift set as asked, so the frame's key handling
        // gets it whatever has the focus.
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = code;
        event.m_shiftDown = shift;
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    cStatusFields& status() { return *frame->statusFields; }
};

// Arrows scroll the map by a cell, Shift+arrows by eight, whether the map or
// the palette has the focus; the palette's tools take no keyboard focus.
TEST_F(MainWindowGameDataTest, ArrowsScrollTheMapFromTheMapAndThePalette)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    ASSERT_NE(frame->toolPalette, nullptr);
    wxWindow* tool = frame->toolPalette->GetChildren().GetFirst()->GetData();
    // Palette buttons refuse keyboard focus, so the arrows keep reaching the map.
    EXPECT_FALSE(tool->CanAcceptFocusFromKeyboard());
    // Starting at 20, 20 keeps each step away from the map's edges; one pass moves the view 7
    // columns and 8 rows, so the second pass starts at 27, 28.
    playfield().setView(20, 20);
    struct Step {
        int key;
        bool shift;
        int dx, dy;
    };
    const Step steps[] = {{WXK_RIGHT, false, 1, 0},  {WXK_DOWN, false, 0, 1}, {WXK_LEFT, false, -1, 0},
                          {WXK_UP, false, 0, -1},    {WXK_RIGHT, true, 8, 0}, {WXK_DOWN, true, 0, 8},
                          {WXK_NUMPAD_LEFT, false, -1, 0}};
    // All steps run twice, first with the map focused and then with the palette.
    for (wxWindow* focus : {static_cast<wxWindow*>(panel), static_cast<wxWindow*>(frame->toolPalette)}) {
        focus->SetFocus();
        for (const Step& step : steps) {
            const int x = playfield().viewX;
            const int y = playfield().viewY;
            frameKey(step.key, step.shift);
            EXPECT_EQ(playfield().viewX, x + step.dx) << step.key << (step.shift ? " with Shift" : "");
            EXPECT_EQ(playfield().viewY, y + step.dy) << step.key << (step.shift ? " with Shift" : "");
        }
    }
}

// Every menu item, in the bar and in the map's menus, can be reached by a
// letter; the archive's scenarios come in a submenu for each house.
TEST_F(MainWindowGameDataTest, EveryMenuItemHasAMnemonic)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    // Walks a menu and its submenus; separators and the recent files item are skipped.
    std::function<void(wxMenu&, const std::string&)> check = [&](wxMenu& menu, const std::string& where) {
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsSeparator() || item->GetId() == cFrameHalvex::ID_RECENT)
                continue;
            // GetItemLabel keeps the ampersand that GetItemLabelText would strip.
            const std::string label = item->GetItemLabel().ToStdString();
            EXPECT_NE(label.find('&'), std::string::npos) << where << " > " << label;
            if (item->GetSubMenu())
                check(*item->GetSubMenu(), where + " > " + label);
        }
    };
    for (size_t index = 0; index < frame->menuBar->GetMenuCount(); ++index) {
        EXPECT_NE(frame->menuBar->GetMenuLabel(index).Find('&'), wxNOT_FOUND) << frame->menuBar->GetMenuLabel(index);
        check(*frame->menuBar->GetMenu(index), frame->menuBar->GetMenuLabelText(index).ToStdString());
    }
    // The map's unit, structure and cell menus are checked the same way.
    check(*panel->contextMenu().unitMenu, "unit menu");
    check(*panel->contextMenu().structureMenu, "structure menu");
    check(*panel->contextMenu().cellMenu, "cell menu");
}

// A message tells what the last step did; the next step, click or file
// clears it. The pointer's field follows the document, not only the pointer.
TEST_F(MainWindowGameDataTest, StatusMessagesAreWholeAndClearedByTheNextStepOrFile)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    ASSERT_EQ(frame->GetSize(), wxSize(756, 550));
    // Each message must fit whole in its field at the default size, with the problems field still
    // whole beside it.
    for (const std::string text : {"The cell is taken: one object holds a cell.",
                                   "The Windtrap would cover a taken cell: one object holds a cell.",
                                   "Exported the play area to map.png"}) {
        frame->showMessage(text);
        EXPECT_EQ(statusMessage(), text);
        EXPECT_TRUE(status().showsWhole(cStatusFields::Message)) << text;
        EXPECT_TRUE(status().showsWhole(cStatusFields::Problems)) << status().text(cStatusFields::Problems);
    }

    showCell(kQuadCell);
    const wxPoint at = cellPoint(kQuadCell % 64, kQuadCell / 64);
    // Hovering over the Quad names it in the hover field; after Delete, with no further motion,
    // the field must drop the name.
    mouse(wxEVT_MOTION, at.x, at.y);
    EXPECT_NE(status().text(cStatusFields::Hover).find("Quad"), std::string::npos) << status().text(cStatusFields::Hover);
    click(kQuadCell);
    key(WXK_DELETE);
    EXPECT_EQ(status().text(cStatusFields::Hover).find("Quad"), std::string::npos)
        << "the deleted Quad is no longer named: " << status().text(cStatusFields::Hover);

    // The starting-view message is cleared by the next click on the map and by opening another
    // scenario.
    panel->setStartingViewHere();
    EXPECT_EQ(statusMessage(), "The scenario now starts with this view.");
    click(kQuadCell + 5);
    EXPECT_NE(statusMessage(), "The scenario now starts with this view.") << "a click on the map clears it";
    panel->setStartingViewHere();
    session().open({cScenarioSource::Kind::GameArchive, "SCENA001.INI"});
    EXPECT_EQ(statusMessage(), "") << "another file clears it";
}

TEST_F(MainWindowGameDataTest, RAndShiftRTurnByAnEighthAndTheStatusBarTellsTheFacing)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    showCell(kQuadCell);
    click(kQuadCell);
    const auto* quad = dynamic_cast<const cUnit*>(session().selectedObject());
    ASSERT_NE(quad, nullptr);
    const uint8_t start = quad->bodyOrientation[2];
    // Each press turns by 32 of 256 facings, an eighth, and Shift turns back; each value is the
    // total turn from the start: +32, +64, +32, 0, -32.
    const std::pair<bool, int> presses[] = {{false, 32}, {false, 64}, {true, 32}, {true, 0}, {true, -32}};
    for (const auto& [shift, turned] : presses) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = 'R';
        event.m_shiftDown = shift;
        event.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(event);
        quad = dynamic_cast<const cUnit*>(session().selectedObject());
        // The facing wraps as uint8_t: from 0, a turn of -32 gives 224.
        const uint8_t facing = static_cast<uint8_t>(start + turned);
        EXPECT_EQ(quad->bodyOrientation[2], facing);
        EXPECT_EQ(statusMessage(), "Facing " + cRotateUnits::facingText(facing));
    }
}

// The Problems window opens beside the main window where the display has
// room, else in the largest strip beside the map; never over the map when a
// usable strip exists.
TEST(PlaceBeside, LeavesTheMapUncovered)
{
    // Rects are x, y, width, height, and the dialog asks for 720 by 320.
    const wxRect display(0, 0, 1280, 1024);
    const wxSize wanted(720, 320);
    struct Case {
        const char* name;
        wxRect display, frame, map;
        wxRect expected;
    };
    // Right: at the frame's right edge, x 500. Left: 780 - 720 = 60. Below: y 550, the frame's
    // bottom. Only beside the map: the 324 pixels right of the map, narrowed to fit. No usable
    // strip (only 100 pixels): full width against the display's right edge, 800 - 720 = 80.
    const Case cases[] = {
        {"room on the right", display, {0, 0, 500, 400}, {0, 30, 300, 340}, {500, 0, 720, 320}},
        {"room on the left", display, {780, 100, 500, 400}, {780, 130, 300, 340}, {60, 100, 720, 320}},
        {"room below", display, {0, 0, 756, 550}, {0, 30, 560, 480}, {0, 550, 720, 320}},
        {"only beside the map", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {0, 30, 700, 700}, {700, 0, 324, 320}},
        {"no usable strip", {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 30, 700, 560}, {80, 0, 720, 320}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeBeside(c.display, c.frame, c.map, wanted), c.expected) << c.name;
}

// A structure just placed shows the frame a loaded one shows: the editor's
// picture equals the picture of the saved file read back, for every type.
TEST_F(MainWindowGameDataTest, PlacedStructuresLookAsTheSavedFileDoes)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    const std::string path = (temp().path() / "PLACED.INI").string();
    // Each of the 19 structure types goes on the first free cell from row and column 4 to 59, and
    // its picture is compared with the saved file reopened; the reopened file is the next round's
    // document.
    for (int type = 0; type < 19; ++type) {
        const std::string name = editor->game().names().structureTypeName(type);
        session().choosePending(cObject::Kind::Structure, static_cast<uint16_t>(type));
        uint16_t cell = 0;
        for (int row = 4; row < 60 && !cell; ++row)
            for (int column = 4; column < 60 && !cell; ++column)
                if (session().placementRefusal(static_cast<uint16_t>(row * 64 + column)).empty())
                    cell = static_cast<uint16_t>(row * 64 + column);
        ASSERT_NE(cell, 0) << name;
        showCell(cell);
        click(cell);
        // Dropping the tool and the selection leaves only the placed structure in the picture.
        session().dropPending();
        session().select({});
        const std::string edited = wholeMapPicture(session(), 1);
        session().save(path);
        session().open({cScenarioSource::Kind::IniFile, path});
        EXPECT_TRUE(wholeMapPicture(session(), 1) == edited) << name << " at " << cell;
    }
}

// "Load Scenario PAK..." says what it brought, by house.
TEST_F(MainWindowGameDataTest, LoadScenarioPakListsWhatItLoaded)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    chosenFiles.push_back((dataFolder() / "SCENARIO.PAK").string());
    command(cFrameHalvex::ID_LOAD_PAK);
    ASSERT_EQ(messages.size(), 1u);
    // Each house's count and its first and last scenario names.
    EXPECT_EQ(messages[0].text, "Loaded SCENARIO.PAK:\n\n"
                                "Atreides: 22 (scena001.ini to scena022.ini)\n"
                                "Harkonnen: 22 (scenh001.ini to scenh022.ini)\n"
                                "Ordos: 22 (sceno001.ini to sceno022.ini)\n\n"
                                "Open them from File > Open from Game Archive.");
    EXPECT_EQ(frame->pakScenarioNames.size(), 66u);
}

// Every map scale's minimap is a whole picture of the play area: black only
// where the game's own colours are (a few cells), not a grid of dots (which
// left five pixels in nine black at map scale 2), and nothing outside it.
TEST_F(MainWindowGameDataTest, EveryMapScalesMinimapIsAWholePicture)
{
    if (!useGameData() || !startEditor())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    // The square each scale covers: 62 cells of one pixel, 32 of two, 21 of three.
    const int covers[] = {62, 64, 63};
    session().open({cScenarioSource::Kind::GameArchive, "SCENA005.INI"});
    for (int scale = 0; scale < 3; ++scale) {
        cSetBasics edit;
        edit.mapScale = scale;
        // The scale is applied as an edit, so the minimap draws the new play area.
        session().apply(edit);
        const int covered = covers[scale];
        const std::string name = "SCENA005.INI";
        cSurface picture(64, 64);
        editor->renderers().minimap().draw(picture, playfield());
        int blackInside = 0;
        int paintedOutside = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Inside is the covered square from the top-left corner, and a zero pixel counts
                // as black.
                const bool inside = x < covered && y < covered;
                blackInside += inside && picture.pixel(x, y) == 0u;
                paintedOutside += !inside && picture.pixel(x, y) != 0u;
            }
        // Fewer black pixels than the side length allows a few black cells but no dotted grid, and
        // nothing may be painted outside the square.
        EXPECT_LT(blackInside, covered) << name << " (map scale " << document().mapScale << ")";
        EXPECT_EQ(paintedOutside, 0) << name;
    }
}

} // namespace
