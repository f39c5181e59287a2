/*
 * Checks the session's edit history. Placements, deletions, rotations, basic settings, team lists
 * and map list edits become named steps, and undo and redo must bring back each earlier state
 * exactly. States are compared by the INI text a save would write and by every cell's tile,
 * overlay tile and occupant. Each test opens the first demo scenario and records the change
 * notices the session sends. Further tests cover jumps, the saved point and unsaved mark, steps
 * that change nothing, the depth limit, the identity of untouched objects, stacking order, and
 * that a step's memory does not grow with a house's size.
 */
#include "edit/cEdit.h"
#include "edit/cSetBasics.h"
#include "session/cSession.h"

#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "fixtures/TempDir.h"
#include "io/cScenarioIniWriter.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

namespace {

class cSessionHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        session().open({cScenarioSource::Kind::GameArchive, DemoDataSet::scenarioNames[0]});
        // Subscribing after the open leaves changes holding only the notices of each test's own
        // edits.
        session().subscribe([this](cSessionChange change) { changes.push_back(change); });
    }
    cSession& session() { return game.session(); }
    cScenario& document() { return session().document(); }

    // Free cells of the play area (MapScale=1: columns and rows 16-47), none
    // taken by anything, from `from` on.
    uint16_t freeCell(int skip = 0, uint16_t from = 20 * 64 + 20) {
        // Walks forward from `from` and returns the free cell that comes after `skip` others; with
        // the default start 1300 (row 20, column 20), freeCell(1) gives the second free cell.
        for (uint16_t position = from;; ++position) {
            const cMapCell& cell = document().grid()[position];
            // skip is counted down only for free cells, because the && stops before it on an
            // occupied one.
            if (!cell.occupant && skip-- == 0)
                return position;
        }
    }
    // Picks the kind and type for the current house, requires that nothing refuses the cell, and
    // applies the placement as one step.
    void place(cObject::Kind kind, uint16_t type, uint16_t position) {
        session().choosePending(kind, type);
        ASSERT_EQ(session().placementRefusal(position), "");
        session().apply(cPlaceObjects{{*session().pendingPlacement(position)}});
    }
    // The scenario as the INI writer puts it: what a save would hold.
    std::string saved() {
        const std::string path = (folder.path() / "written.ini").string();
        // Passes the source text to the writer so the output is what a save of this scenario would
        // hold.
        cScenarioIniWriter(game.game().names()).save(document(), session().sourceText().get(), path);
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every cell's occupant is an object of a house of the open scenario.
    bool occupantsBelongToTheScenario() {
        // For each occupied cell, searches every house's units and structures for that pointer; an
        // occupant left over from another state makes it false.
        for (int position = 0; position < cScenario::cellCount; ++position) {
            const cObject* occupant = document().grid()[static_cast<uint16_t>(position)].occupant;
            if (!occupant)
                continue;
            bool found = false;
            for (int index = 0; index < cScenario::houseCount && !found; ++index) {
                const cHouse& house = document().house(index);
                for (const auto& entry : house.units)
                    found = found || entry.second.get() == occupant;
                for (const auto& entry : house.structures)
                    found = found || entry.second.get() == occupant;
            }
            if (!found)
                return false;
        }
        return true;
    }

    // What a save writes and what every cell shows and holds.
    struct Snapshot {
        std::string text;
        // Per cell: tile, overlay tile and occupant id, with noObjectId for an empty cell.
        std::vector<std::tuple<int, int, cObjectId>> cells;
        bool operator==(const Snapshot& o) const { return text == o.text && cells == o.cells; }
    };
    Snapshot snapshot() {
        Snapshot shot{saved(), {}};
        for (int position = 0; position < cScenario::cellCount; ++position) {
            const cMapCell& cell = document().grid()[static_cast<uint16_t>(position)];
            shot.cells.emplace_back(cell.tile, cell.overlayTile, cell.occupant ? cell.occupant->id : noObjectId);
        }
        return shot;
    }
    cObjectId occupantId(uint16_t cell) { return document().grid()[cell].occupant->id; }

    fixtures::GameState game;
    TempDir folder;
    std::vector<cSessionChange> changes;
};

TEST_F(cSessionHistoryTest, UndoAndRedoWalkThePlacedObjectsAndTheirNames) {
    const std::string loaded = saved();
    // All three cells are chosen before any placement, so skipping 0, 1 and 2 free cells gives
    // three different cells.
    const uint16_t cells[] = {freeCell(0), freeCell(1), freeCell(2)};
    place(cObject::Kind::Unit, 9, cells[0]);
    place(cObject::Kind::Unit, 0, cells[1]);
    place(cObject::Kind::Structure, 0, cells[2]);
    const std::string withThree = saved();
    EXPECT_EQ(session().history().undoName().rfind("Place ", 0), 0u);
    EXPECT_FALSE(session().history().canRedo());

    // Two undos take away the structure and then the second unit, leaving only the first unit.
    ASSERT_TRUE(session().undo());
    ASSERT_TRUE(session().undo());
    EXPECT_NE(document().grid()[cells[0]].occupant, nullptr);
    EXPECT_EQ(document().grid()[cells[1]].occupant, nullptr);
    EXPECT_EQ(document().grid()[cells[2]].occupant, nullptr);
    EXPECT_EQ(changes.back(), cSessionChange::DocumentEdited);
    ASSERT_TRUE(session().redo());
    EXPECT_NE(document().grid()[cells[1]].occupant, nullptr);
    EXPECT_EQ(document().grid()[cells[2]].occupant, nullptr);
    EXPECT_TRUE(occupantsBelongToTheScenario());

    ASSERT_TRUE(session().redo());
    EXPECT_EQ(saved(), withThree);
    // Undoing until nothing is left must reach the loaded text and the unmodified mark.
    while (session().undo()) {
    }
    EXPECT_EQ(saved(), loaded);
    EXPECT_FALSE(document().modified()) << "back at the loaded state";
    EXPECT_FALSE(session().undo());
    EXPECT_TRUE(occupantsBelongToTheScenario());
}

// Undo restores the terrain and overlays too: a new seed, a spice field, a
// wall joined to its neighbours, a deleted structure and a rotated unit.
TEST_F(cSessionHistoryTest, UndoRestoresTheWholeScenarioExactly) {
    const std::string loaded = saved();
    std::vector<int> tiles;
    for (int position = 0; position < cScenario::cellCount; ++position)
        tiles.push_back(document().grid()[static_cast<uint16_t>(position)].shownTile());
    // The second wall goes on the next cell, so the two join as neighbours.
    const uint16_t wall = freeCell(3);
    place(cObject::Kind::Structure, cStructure::wallType, wall);
    place(cObject::Kind::Structure, cStructure::wallType, static_cast<uint16_t>(wall + 1));
    cRotateUnits rotate;
    cDeleteObjects remove;
    for (int index = 0; index < cScenario::houseCount; ++index) {
        for (const auto& entry : document().house(index).units)
            rotate.ids.push_back(entry.second->id);
        if (remove.ids.empty() && !document().house(index).structures.empty())
            remove.ids.push_back(document().house(index).structures.begin()->second->id);
    }
    session().apply(rotate);
    session().apply(remove);
    // Cell 2080 is row 32, column 32, inside the play area, added to the spice field list.
    session().apply(cEditMapList{cEditMapList::List::Field, cEditMapList::Change::Add, {2080}});
    while (session().undo()) {
    }
    EXPECT_EQ(saved(), loaded);
    for (int position = 0; position < cScenario::cellCount; ++position)
        ASSERT_EQ(document().grid()[static_cast<uint16_t>(position)].shownTile(), tiles[position]) << position;
    EXPECT_TRUE(occupantsBelongToTheScenario());
}

// A jump takes as many steps back or forth as it needs and tells the
// listeners once; the saved point stays where it was.
TEST_F(cSessionHistoryTest, JumpToAPositionOfTheHistory) {
    const std::string loaded = saved();
    // Saving after the first step puts the saved point at position 1.
    session().apply(cSetBasics{1});
    session().save((folder.path() / "SAVED.INI").string());
    const std::string afterFirst = saved();
    session().apply(cSetBasics{2});
    place(cObject::Kind::Unit, 9, freeCell(0));
    const std::string afterThird = saved();
    const cEditHistory& history = session().history();
    ASSERT_EQ(history.stepCount(), 3u);
    EXPECT_EQ(history.stepName(1), "Basics");
    EXPECT_EQ(history.savedPosition(), std::optional<size_t>(1));

    struct Jump {
        size_t to;
        const std::string& expected;
        bool modified;
    };
    // Jumps back to 0, forward to 3 and then to 1, the saved point, where the document alone
    // counts as unmodified; each jump sends a single notice.
    for (const Jump& jump : {Jump{0, loaded, true}, Jump{3, afterThird, true}, Jump{1, afterFirst, false}}) {
        changes.clear();
        ASSERT_TRUE(session().jumpTo(jump.to)) << jump.to;
        EXPECT_EQ(history.position(), jump.to);
        EXPECT_EQ(saved(), jump.expected) << jump.to;
        EXPECT_EQ(document().modified(), jump.modified) << jump.to;
        EXPECT_EQ(changes, std::vector<cSessionChange>{cSessionChange::DocumentEdited}) << jump.to;
    }
    changes.clear();
    // Jumping to the current position or past the last step fails and sends nothing.
    EXPECT_FALSE(session().jumpTo(1)) << "already there";
    EXPECT_FALSE(session().jumpTo(4)) << "past the last step";
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(history.position(), 1u);
}

TEST_F(cSessionHistoryTest, AnEditThatChangesNothingRecordsNoStep) {
    // The same teams as now change nothing and make no step; applying one new list twice makes a
    // single step, since the second apply changes nothing.
    session().apply(cSetTeams{document().teams});
    EXPECT_FALSE(session().history().canUndo());
    EXPECT_FALSE(document().modified());
    session().apply(cSetTeams{{cTeam{1, "Harvester", 3, 4, 5}}});
    session().apply(cSetTeams{{cTeam{1, "Harvester", 3, 4, 5}}});
    EXPECT_EQ(session().history().undoCount(), 1u);
    EXPECT_EQ(session().history().undoName(), "Teams");
}

// The view keeps its position in the scenario without an edit; that is no
// step and no unsaved change, and an undo does not take a step with it.
TEST_F(cSessionHistoryTest, ChangesOutsideAnEditAreNoStep) {
    session().apply(cSetBasics{77});
    // Set directly, outside any edit: it makes no step, is not counted as unsaved, and undo and
    // redo leave it at 1234.
    document().tacticalPos = 1234;
    session().apply(cSetBasics{77});
    EXPECT_EQ(session().history().undoCount(), 1u);
    ASSERT_TRUE(session().undo());
    EXPECT_FALSE(document().modified());
    ASSERT_TRUE(session().redo());
    EXPECT_EQ(document().timeOut, 77);
    EXPECT_EQ(document().tacticalPos, 1234);
}

TEST_F(cSessionHistoryTest, TheUnsavedMarkFollowsTheSavedState) {
    session().apply(cSetBasics{1});
    const std::string path = (folder.path() / "SAVED.INI").string();
    session().save(path);
    EXPECT_EQ(session().source().kind, cScenarioSource::Kind::IniFile);
    EXPECT_EQ(session().source().name, path);
    EXPECT_FALSE(document().modified());
    session().apply(cSetBasics{2});
    EXPECT_TRUE(document().modified());
    session().undo();
    EXPECT_FALSE(document().modified());
    session().undo();
    // After the save, the file on record is the saved one, so the state as loaded now counts as
    // unsaved.
    EXPECT_TRUE(document().modified()) << "the loaded state is not the saved one";
    EXPECT_EQ(session().source().name, path) << "a save keeps its file through undo";
    session().redo();
    EXPECT_FALSE(document().modified());

    // A new step from an earlier state makes the saved one unreachable.
    session().undo();
    session().apply(cSetBasics{3});
    session().undo();
    session().redo();
    EXPECT_TRUE(document().modified());
}

TEST_F(cSessionHistoryTest, CreateIsOneStepThatTakesItsSourceAlong) {
    const std::string loaded = saved();
    // Creating is one step named "New Scenario"; undoing it replaces the document again and
    // restores the archive source.
    session().createScenario(777);
    EXPECT_EQ(document().seed, 777);
    EXPECT_EQ(session().source().kind, cScenarioSource::Kind::None);
    EXPECT_EQ(session().history().undoName(), "New Scenario");
    EXPECT_EQ(changes.back(), cSessionChange::DocumentReplaced);
    EXPECT_TRUE(document().modified());
    ASSERT_TRUE(session().undo());
    EXPECT_EQ(session().source().kind, cScenarioSource::Kind::GameArchive);
    EXPECT_EQ(changes.back(), cSessionChange::DocumentReplaced);
    EXPECT_EQ(saved(), loaded);
    EXPECT_FALSE(document().modified());
}

TEST_F(cSessionHistoryTest, LoadingStartsTheHistoryOver) {
    session().apply(cSetBasics{1});
    session().open({cScenarioSource::Kind::GameArchive, DemoDataSet::scenarioNames[1]});
    EXPECT_FALSE(session().history().canUndo());
    EXPECT_FALSE(session().history().canRedo());
    EXPECT_FALSE(document().modified());
}

TEST_F(cSessionHistoryTest, AThousandStepsAreKeptAndTheOldestGo) {
    // depth + 5 steps of basics: the oldest five are dropped, so undoing everything stops at
    // timeOut 5, the value set by the last dropped step.
    for (int step = 1; step <= static_cast<int>(cEditHistory::depth) + 5; ++step)
        session().apply(cSetBasics{step});
    EXPECT_EQ(session().history().undoCount(), cEditHistory::depth);
    while (session().undo()) {
    }
    EXPECT_EQ(document().timeOut, 5);
    EXPECT_TRUE(document().modified()) << "the loaded state went with the oldest steps";
}

// Objects the step did not touch stay the same objects, so the selection
// and whatever points at them stay valid.
TEST_F(cSessionHistoryTest, UntouchedObjectsKeepTheirIdentity) {
    const uint16_t first = freeCell(0);
    place(cObject::Kind::Unit, 9, first);
    // The first unit's pointer must survive placing a second unit and undoing it.
    cObject* kept = document().grid()[first].occupant;
    ASSERT_NE(kept, nullptr);
    place(cObject::Kind::Unit, 9, freeCell(0));
    ASSERT_TRUE(session().undo());
    EXPECT_EQ(document().grid()[first].occupant, kept);
}

// A unit on a concrete slab stays on top of it through undo and redo.
TEST_F(cSessionHistoryTest, StackedObjectsKeepTheirOrder) {
    const uint16_t cell = freeCell(0);
    // Structure type 0 is placed first, then a unit on the same cell, so the unit is the occupant
    // on top.
    place(cObject::Kind::Structure, 0, cell);
    place(cObject::Kind::Unit, 9, cell);
    ASSERT_NE(document().grid()[cell].occupant, nullptr);
    ASSERT_TRUE(document().grid()[cell].occupant->isUnit());
    session().apply(cSetBasics{9});
    session().undo();
    session().undo();
    session().redo();
    ASSERT_NE(document().grid()[cell].occupant, nullptr);
    EXPECT_TRUE(document().grid()[cell].occupant->isUnit());
    EXPECT_TRUE(occupantsBelongToTheScenario());
}

// Undo and redo touch only what differs between two states; every state
// comes back all the same, cell by cell: a house with more tanks than a run
// of records holds changes at its end and in its middle, deleting the first
// of several objects of one type remakes the later ones on other rows, walls
// join their neighbours, a unit stands on a slab, and steps go to two houses.
TEST_F(cSessionHistoryTest, EveryStateComesBackCellByCell) {
    std::vector<uint16_t> tanks;
    // Places runLength + 8 tanks from row 44, column 18, so the house holds more records than one
    // run.
    for (size_t tank = 0; tank < cScenarioState::runLength + 8; ++tank) {
        tanks.push_back(freeCell(0, 44 * 64 + 18));
        place(cObject::Kind::Unit, 9, tanks.back());
    }
    std::vector<Snapshot> states{snapshot()};
    const auto step = [&](auto&& edit) {
        edit();
        states.push_back(snapshot());
    };
    const uint16_t firstTank = freeCell(0, 18 * 64 + 18);
    const uint16_t firstWall = freeCell(0, 24 * 64 + 18);
    step([&] { place(cObject::Kind::Unit, 9, firstTank); });
    step([&] { place(cObject::Kind::Unit, 9, freeCell(0, 30 * 64 + 18)); });
    step([&] { place(cObject::Kind::Structure, cStructure::wallType, firstWall); });
    step([&] { place(cObject::Kind::Structure, cStructure::wallType, static_cast<uint16_t>(firstWall + 64)); });
    step([&] { place(cObject::Kind::Structure, cStructure::wallType, freeCell(0, 40 * 64 + 18)); });
    const uint16_t slab = freeCell(0, 36 * 64 + 18);
    step([&] { place(cObject::Kind::Structure, 0, slab); });
    step([&] { place(cObject::Kind::Unit, 0, slab); });
    step([&] {
        session().setHouse(1);
        place(cObject::Kind::Unit, 9, freeCell(0, 42 * 64 + 18));
    });
    step([&] { place(cObject::Kind::Unit, 9, freeCell(0, 44 * 64 + 18)); });
    // Deletes the tank in the middle of the first run.
    step([&] { session().apply(cDeleteObjects{{occupantId(tanks[cScenarioState::runLength / 2])}}); });
    step([&] { session().apply(cDeleteObjects{{occupantId(firstTank)}}); });
    step([&] { session().apply(cDeleteObjects{{occupantId(firstWall)}}); });
    step([&] { session().apply(cMoveObjects{{occupantId(slab)}, 1, 1}); });
    step([&] { session().apply(cSetBasics{42}); });

    // Counts k down from the second-to-last state to 0, comparing each undo with the state
    // recorded before that step.
    for (size_t k = states.size() - 1; k-- > 0;) {
        ASSERT_TRUE(session().undo());
        ASSERT_TRUE(snapshot() == states[k]) << "after undoing to state " << k;
        ASSERT_TRUE(occupantsBelongToTheScenario());
    }
    for (size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(session().redo());
        ASSERT_TRUE(snapshot() == states[k]) << "after redoing to state " << k;
        ASSERT_TRUE(occupantsBelongToTheScenario());
    }
}

// A step that places one unit keeps one short run of its house's records and
// one row of cells, however many units the house has.
TEST_F(cSessionHistoryTest, AStepCostsTheSameInASmallAndABigHouse) {
    // The growth of bytesHeld over one placement is what that step costs.
    const auto costOfOnePlacement = [&] {
        const size_t before = session().history().bytesHeld();
        place(cObject::Kind::Unit, 9, freeCell(0));
        return session().history().bytesHeld() - before;
    };
    const size_t small = costOfOnePlacement();
    for (int unit = 0; unit < 300; ++unit)
        place(cObject::Kind::Unit, 9, freeCell(0));
    const size_t big = costOfOnePlacement();
    // After 300 more units, one step may cost less than a quarter of 300 unit records more than in
    // the small house; a step that copied the whole house would exceed that.
    EXPECT_LT(big, small + 300 * sizeof(cScenarioState::Unit) / 4)
        << "one step costs " << small << " bytes in a small house, " << big << " in a big one";
}

} // namespace
