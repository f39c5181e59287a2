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
#include "ui/cPanelSurface.h"

#include <wx/app.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {

constexpr uint16_t kQuadCell = 917;
constexpr uint16_t kYardCell = 983;

class MapPanelGameDataTest : public EditorFixture {
protected:
    // SCENH005 open in the editor, its view on the Construction Yard.
    bool openScenario()
    {
        if (!useGameData() || !startEditor())
            return false;
        session().open({cScenarioSource::Kind::GameArchive, "SCENH005.INI"});
        showCell(kYardCell);
        return true;
    }
    void showCell(uint16_t position)
    {
        playfield().setView(position % 64 - 3, position / 64 - 3);
        panel->Refresh(false);
    }
    void click(uint16_t position)
    {
        const wxPoint at = cellPoint(position % 64, position / 64);
        mouse(wxEVT_LEFT_DOWN, at.x, at.y);
        mouse(wxEVT_LEFT_UP, at.x, at.y);
    }
    void key(int code)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(event);
    }
    int typeNamed(bool structure, const std::string& name)
    {
        const cGameNames& names = editor->game().names();
        for (int i = 0; i < 32; ++i)
            if ((structure ? names.structureTypeName(i) : names.unitTypeName(i)) == name)
                return i;
        return -1;
    }
    std::string statusMessage() { return frame->GetStatusBar()->GetStatusText(1).ToStdString(); }
    // The yard's cells and the tiles they show.
    std::vector<std::pair<uint16_t, int>> yardCells()
    {
        std::vector<std::pair<uint16_t, int>> cells;
        const auto* yard = static_cast<const cStructure*>(document().grid()[kYardCell].occupant);
        for (uint16_t cell : yard->layoutCellsAt(kYardCell))
            cells.emplace_back(cell, document().grid()[cell].overlayTile);
        return cells;
    }
    void expectYardIntact(const std::vector<std::pair<uint16_t, int>>& cells)
    {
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
    ASSERT_EQ(document().objectsAt(kQuadCell).size(), 2u) << "the file's objects are all kept";

    click(kQuadCell);
    const cObject* first = session().selectedObject();
    click(kQuadCell);
    const cObject* second = session().selectedObject();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->typeIndex, second->typeIndex) << "the Quad and the Tank in turn";
    const uint16_t kept = first->typeIndex;

    key(WXK_DELETE);
    std::vector<cObject*> left = document().objectsAt(kQuadCell);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->typeIndex, kept);
    EXPECT_EQ(document().grid()[kQuadCell].occupant, left[0]);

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

    command(cFrameHalvex::ID_TOOLBAR_STRUCTURES + windtrap);
    click(cells.back().first);
    EXPECT_FALSE(document().modified()) << "the windtrap would cover the yard";
    EXPECT_FALSE(statusMessage().empty());
    expectYardIntact(cells);

    // A windtrap a file put over the yard's corner: deleting it gives the yard its cell back.
    fixtures::stageDocument(session(), [&](cScenario& s) { s.house(0).addStructure(uint16_t(windtrap), 256, cells.back().first); });
    session().dropPending();
    click(cells.back().first);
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
    const int tactical = document().tacticalPos;
    showCell(kQuadCell);
    // The last motion the panel saw was at its left edge; then the pointer left it.
    mouse(wxEVT_MOTION, 2, 100);
    frame->WarpPointer(frame->GetClientSize().x - 10, frame->GetClientSize().y - 10);
    const int16_t viewX = playfield().viewX;
    const int16_t viewY = playfield().viewY;
    // Five seconds of the 100 ms scroll timer.
    wxTimerEvent tick(panel->scrollTimer);
    for (int i = 0; i < 50; ++i)
        panel->GetEventHandler()->ProcessEvent(tick);
    EXPECT_EQ(playfield().viewX, viewX);
    EXPECT_EQ(playfield().viewY, viewY);

    const std::string path = (temp().path() / "SAVED.INI").string();
    session().save(path);
    const cLoadedScenario saved = editor->game().loader().load({cScenarioSource::Kind::IniFile, path});
    EXPECT_EQ(saved.scenario->tacticalPos, tactical);

    command(cFrameHalvex::ID_SET_STARTING_VIEW);
    EXPECT_EQ(document().tacticalPos, viewY * 64 + viewX);
}

TEST_F(MapPanelGameDataTest, RotatedTankKeepsItsPictureThroughSaveAndLoad)
{
    if (!openScenario())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    const int tank = typeNamed(false, "Tank");
    command(cFrameHalvex::ID_TOOLBAR_UNITS + tank);
    const uint16_t cell = kQuadCell + 2;
    ASSERT_TRUE(session().placementRefusal(cell).empty());
    click(cell);
    session().dropPending();
    click(cell);
    ASSERT_NE(session().selectedObject(), nullptr);
    key('R');
    key('R');
    const auto* unit = static_cast<const cUnit*>(session().selectedObject());
    EXPECT_EQ(unit->bodyOrientation[2], unit->turretOrientation[2]);
    session().select({});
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
    const int key = session().subscribe([&](cSessionChange change) { edits += change == cSessionChange::DocumentEdited; });

    mouseAtCell(wxEVT_LEFT_DOWN, start, true);
    for (int k = 1; k < 6; ++k)
        mouseAtCell(wxEVT_MOTION, uint16_t(start + k), true);
    mouseAtCell(wxEVT_LEFT_UP, uint16_t(start + 5), false);
    session().unsubscribe(key);

    EXPECT_EQ(edits, 1);
    for (int k = 0; k < 6; ++k) {
        const cObject* occupant = document().grid()[uint16_t(start + k)].occupant;
        ASSERT_NE(occupant, nullptr) << k;
        EXPECT_EQ(occupant->typeIndex, wall);
    }
    EXPECT_NE(session().pending(), nullptr) << "the wall tool stays chosen";
}

} // namespace
