#include "session/cSession.h"

#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "fixtures/TempDir.h"
#include "game/cGameNames.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class cSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        session().open({cScenarioSource::Kind::GameArchive, DemoDataSet::scenarioNames[0]});
        changes.clear();
        session().subscribe([this](cSessionChange change) { changes.push_back(change); });
    }
    cSession& session() { return game.session(); }
    uint16_t freeCell() {
        uint16_t position = 0;
        while (session().document().grid().at(position)->occupant)
            ++position;
        return position;
    }

    fixtures::GameState game;
    std::vector<cSessionChange> changes;
};

// Placing is an edit of the scenario: the new unit faces east under the order
// "Area Guard"; the tool stays chosen, but the taken cell refuses a second one.
TEST_F(cSessionTest, PlacingIsAnEditOfTheScenario) {
    session().setHouse(1);
    session().choosePending(cObject::Kind::Unit, 0);
    ASSERT_NE(session().pending(), nullptr);
    EXPECT_EQ(session().pending()->owner, &session().document().house(1));
    const uint16_t position = freeCell();
    EXPECT_TRUE(session().placePendingAt(position));
    EXPECT_NE(session().pending(), nullptr);
    EXPECT_TRUE(session().document().modified());
    auto* unit = dynamic_cast<cUnit*>(session().document().grid().at(position)->occupant);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->owner, &session().document().house(1));
    EXPECT_EQ(unit->bodyOrientation[2], 64);
    EXPECT_EQ(unit->action, game.game().names().action("Area Guard"));
    EXPECT_NE(std::find(changes.begin(), changes.end(), cSessionChange::DocumentEdited), changes.end());
    EXPECT_FALSE(session().placementRefusal(position).empty());
    EXPECT_FALSE(session().placePendingAt(position)) << "the cell is taken";
    EXPECT_EQ(session().document().objectsAt(position).size(), 1u);
}

// The waiting object belongs to a house of the open scenario; a new scenario
// gets a waiting object of its own house, and a new house choice remakes it.
TEST_F(cSessionTest, WaitingObjectFollowsTheOpenScenarioAndTheHouse) {
    session().choosePending(cObject::Kind::Structure, 2);
    session().replaceDocument(session().makeNewScenario(5), {});
    ASSERT_NE(session().pending(), nullptr);
    EXPECT_EQ(session().pending()->owner, &session().document().house(0));
    EXPECT_TRUE(session().pending()->isStructure());
    session().setHouse(4);
    EXPECT_EQ(session().pending()->owner, &session().document().house(4));
    session().dropPending();
    EXPECT_EQ(session().pending(), nullptr);
}

// The New Scenario dialog previews on a copy: saving meanwhile writes the open
// scenario with its own seed and objects.
TEST_F(cSessionTest, PreviewNeverChangesTheOpenScenario) {
    const int seed = session().document().seed;
    session().choosePending(cObject::Kind::Unit, 0);
    session().placePendingAt(freeCell());
    auto preview = std::make_unique<cScenario>(session().document());
    preview->seed = 12345;
    preview->buildMap();
    session().setPreview(std::move(preview));
    EXPECT_EQ(&session().shownDocument(), session().preview());

    TempDir dir;
    const std::string path = (dir.path() / "SAVED.INI").string();
    session().save(path);
    const cLoadedScenario saved = game.game().loader().load({cScenarioSource::Kind::IniFile, path});
    EXPECT_EQ(saved.scenario->seed, seed);
    EXPECT_NE(saved.scenario->seed, 12345);
    EXPECT_EQ(saved.scenario->house(0).units.size(), session().document().house(0).units.size());
    EXPECT_FALSE(session().document().modified());
    EXPECT_NE(session().preview(), nullptr) << "saving leaves the preview open";
}

// "Create" gives an empty scenario on the seed; the houses keep their settings.
TEST_F(cSessionTest, NewScenarioIsEmptyAndKeepsTheHouseSettings) {
    session().edit("Test", [](cScenario& s) { s.house(2).credits = 1500; });
    std::unique_ptr<cScenario> made = session().makeNewScenario(777);
    EXPECT_EQ(made->seed, 777);
    EXPECT_EQ(made->house(2).credits, 1500);
    for (int house = 0; house < cScenario::houseCount; ++house)
        EXPECT_TRUE(made->house(house).units.empty() && made->house(house).structures.empty());
    EXPECT_FALSE(made->modified());
    session().replaceDocument(std::move(made), {});
    EXPECT_EQ(session().source().kind, cScenarioSource::Kind::None);
    EXPECT_EQ(changes.back(), cSessionChange::DocumentReplaced);
}

// Every cell a structure would take must be on the map and free; the refusal
// names the reason and leaves the document untouched.
TEST_F(cSessionTest, StructureNeedsEveryLayoutCellFreeAndOnTheMap) {
    session().choosePending(cObject::Kind::Structure, 8);
    ASSERT_NE(session().pending(), nullptr);
    const auto& pending = static_cast<const cStructure&>(*session().pending());
    ASSERT_GT(pending.layoutCellsAt(0).size(), 1u) << "a structure of several cells";
    EXPECT_FALSE(session().placementRefusal(63).empty()) << "past the right edge";
    EXPECT_FALSE(session().placementRefusal(63 * 64).empty()) << "past the bottom edge";

    uint16_t anchor = 20 * 64 + 20;
    while (!session().placementRefusal(anchor).empty() || !session().placementRefusal(uint16_t(anchor + 5)).empty())
        ++anchor;
    const uint16_t taken = pending.layoutCellsAt(anchor).back();
    session().choosePending(cObject::Kind::Unit, 0);
    ASSERT_TRUE(session().placePendingAt(taken));
    session().choosePending(cObject::Kind::Structure, 8);
    EXPECT_FALSE(session().placePendingAt(anchor));
    EXPECT_EQ(session().document().objectsAt(anchor).size(), 0u);
    EXPECT_TRUE(session().placePendingAt(anchor + 5));
}

// A dragged path is one edit, and each cell of it takes at most one object;
// no wall goes outside the play area (MapScale=1: columns and rows 16-47).
TEST_F(cSessionTest, PaintingAPathIsOneEdit) {
    session().choosePending(cObject::Kind::Structure, cStructure::wallType);
    uint16_t start = 20 * 64 + 20;
    while (!session().document().objectsAt(start).empty() || !session().document().objectsAt(start + 1).empty() ||
           !session().document().objectsAt(start + 2).empty() || !session().document().objectsAt(start + 3).empty())
        start += 64;
    const uint16_t outside = 20 * 64 + 10;
    const std::vector<uint16_t> path = {start, uint16_t(start + 1), uint16_t(start + 2), uint16_t(start + 2),
                                        uint16_t(start + 3), outside};
    EXPECT_FALSE(session().placementRefusal(outside).empty());
    changes.clear();
    EXPECT_EQ(session().placePendingAlong(path), 4);
    EXPECT_EQ(std::count(changes.begin(), changes.end(), cSessionChange::DocumentEdited), 1);
    for (uint16_t position : path)
        EXPECT_EQ(session().document().objectsAt(position).size(), position == outside ? 0u : 1u);
}

// Objects a file stacks on one cell are selected in turn, and deleting one
// leaves the others with their cells; a structure that shared cells with the
// deleted one gets its picture back.
TEST_F(cSessionTest, StackedObjectsAreSelectedInTurnAndDeletedOneByOne) {
    const uint16_t cell = 30 * 64 + 30;
    cStructure* yard = nullptr;
    session().edit("Load", [&](cScenario& s) { yard = s.house(0).addStructure(8, 256, 10 * 64 + 10); });
    const std::vector<uint16_t> yardCells = yard->layoutCellsAt(yard->position);
    std::vector<int> yardTiles;
    for (uint16_t c : yardCells)
        yardTiles.push_back(session().document().grid()[c].overlayTile);
    session().edit("Load", [&](cScenario& s) {
        s.house(0).addUnit(0, 256, cell, 0, 0);
        s.house(1).addUnit(1, 256, cell, 0, 0);
        s.house(0).addStructure(8, 256, 10 * 64 + 11);
    });

    ASSERT_EQ(session().document().objectsAt(cell).size(), 2u);
    session().selectAt(cell);
    cObject* first = session().selected();
    session().selectAt(cell);
    cObject* second = session().selected();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(session().deleteSelected());
    const std::vector<cObject*> left = session().document().objectsAt(cell);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], first);
    EXPECT_EQ(session().document().grid()[cell].occupant, first);

    session().selectAt(10 * 64 + 11);
    ASSERT_NE(session().selected(), yard);
    EXPECT_TRUE(session().deleteSelected());
    for (size_t k = 0; k < yardCells.size(); ++k) {
        EXPECT_EQ(session().document().grid()[yardCells[k]].occupant, yard);
        EXPECT_EQ(session().document().grid()[yardCells[k]].overlayTile, yardTiles[k]);
    }
}

// The file stores one facing: rotating turns body and turret alike.
TEST_F(cSessionTest, RotateTurnsBodyAndTurret) {
    session().choosePending(cObject::Kind::Unit, 0);
    const uint16_t position = freeCell();
    ASSERT_TRUE(session().placePendingAt(position));
    session().selectAt(position);
    auto* unit = static_cast<cUnit*>(session().selected());
    unit->turretOrientation = {0, 10, 10};
    EXPECT_TRUE(session().rotateSelected());
    EXPECT_EQ(unit->bodyOrientation[2], 128);
    EXPECT_EQ(unit->turretOrientation[2], 128);
}

// The starting view and cursor change only through their edits.
TEST_F(cSessionTest, StartingViewAndCursorAreEdits) {
    session().setStartingView(1367);
    session().setCursorCell(1400);
    EXPECT_EQ(session().document().tacticalPos, 1367);
    EXPECT_EQ(session().document().cursorPos, 1400);
    EXPECT_EQ(std::count(changes.begin(), changes.end(), cSessionChange::DocumentEdited), 2);
}

TEST_F(cSessionTest, ListenersStopWhenUnsubscribed) {
    int told = 0;
    const int key = session().subscribe([&](cSessionChange) { ++told; });
    session().edit("Test", [](cScenario& s) { s.timeOut = 4; });
    session().unsubscribe(key);
    session().edit("Test", [](cScenario& s) { s.timeOut = 5; });
    EXPECT_EQ(told, 1);
}

bool hasRule(const std::vector<cProblem>& problems, const std::string& rule) {
    return std::any_of(problems.begin(), problems.end(), [&](const cProblem& p) { return p.rule == rule; });
}

// The game's limits are checked on opening and after every change, undo
// included, before the listeners are told; a problem's object can be selected
// even when it shares its cell.
TEST_F(cSessionTest, ProblemsFollowEveryChangeAndLeadToTheirObject) {
    EXPECT_FALSE(hasRule(session().problems(), "team-count"));
    std::vector<bool> seenByListener;
    session().subscribe([&](cSessionChange) { seenByListener.push_back(hasRule(session().problems(), "team-count")); });
    session().edit("Teams", [](cScenario& s) { s.teams.resize(17); });
    ASSERT_EQ(seenByListener, std::vector<bool>{true});
    session().undo();
    EXPECT_FALSE(hasRule(session().problems(), "team-count"));

    const uint16_t cell = freeCell();
    session().edit("Stack", [&](cScenario& s) {
        s.house(0).addUnit(0, 256, cell, 0, 0);
        s.house(1).addUnit(1, 256, cell, 0, 0);
    });
    const auto overlap = std::find_if(session().problems().begin(), session().problems().end(),
                                      [](const cProblem& p) { return p.rule == "overlap"; });
    ASSERT_NE(overlap, session().problems().end());
    ASSERT_NE(overlap->object, nullptr);
    session().selectObject(*overlap->object);
    EXPECT_EQ(session().selected(), overlap->object);
    EXPECT_EQ(session().selectedPosition(), cell);
}

} // namespace
