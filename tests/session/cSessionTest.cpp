#include "edit/cEdit.h"
#include "fixtures/stageDocument.h"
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

    // What the map's place and select tools do, as edit values.
    bool placePendingAt(uint16_t position) {
        if (!session().placementRefusal(position).empty())
            return false;
        session().apply(cPlaceObjects{{*session().pendingPlacement(position)}});
        return true;
    }
    int placePendingAlong(const std::vector<uint16_t>& path) {
        cPlaceObjects stroke;
        stroke.stroke = true;
        for (uint16_t position : path)
            stroke.objects.push_back(*session().pendingPlacement(position));
        const size_t before = objectCount();
        session().apply(stroke);
        return static_cast<int>(objectCount() - before);
    }
    size_t objectCount() {
        size_t count = 0;
        for (int index = 0; index < cScenario::houseCount; ++index)
            count += session().document().house(index).units.size() + session().document().house(index).structures.size();
        return count;
    }
    void selectAt(uint16_t cell) {
        const std::vector<cObject*> objects = session().document().objectsAt(cell);
        size_t next = 0;
        for (size_t k = 0; k < objects.size(); ++k)
            if (session().selection().size() == 1 && objects[k]->id == session().selection().front())
                next = (k + 1) % objects.size();
        session().select(objects.empty() ? std::vector<cObjectId>{} : std::vector<cObjectId>{objects[next]->id});
    }
    cObject* selected() { return session().selectedObject(); }
    bool deleteSelected() {
        if (session().selection().empty())
            return false;
        session().apply(cDeleteObjects{session().selection()});
        return true;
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
    EXPECT_TRUE(placePendingAt(position));
    EXPECT_NE(session().pending(), nullptr);
    EXPECT_TRUE(session().document().modified());
    auto* unit = dynamic_cast<cUnit*>(session().document().grid().at(position)->occupant);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->owner, &session().document().house(1));
    EXPECT_EQ(unit->bodyOrientation[2], 64);
    EXPECT_EQ(unit->action, game.game().names().action("Area Guard"));
    EXPECT_NE(std::find(changes.begin(), changes.end(), cSessionChange::DocumentEdited), changes.end());
    EXPECT_FALSE(session().placementRefusal(position).empty());
    EXPECT_FALSE(placePendingAt(position)) << "the cell is taken";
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
    placePendingAt(freeCell());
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
    session().apply(cSetHouses{{{2, cSetHouses::Settings{1500, 0, 0, "CPU"}}}});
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

// A new scenario is read from nowhere: its first save writes it afresh,
// with nothing of the file open before it, and an undo brings that file's
// text back for the next save.
TEST_F(cSessionTest, SaveAfterNewScenarioKeepsNothingOfTheOldFile) {
    TempDir folder;
    const std::string old = folder.write("OLD.INI", std::string("; the old file's comment\r\n[BASIC]\r\nTimeOut=3\r\n"
                                                                "[NOTES]\r\nSecret=keep me\r\n"));
    session().openFile(old);
    session().createScenario(5);
    const std::string made = (folder.path() / "NEW.INI").string();
    session().save(made);
    const std::vector<uint8_t> bytes = readWholeFile(made);
    const std::string text(bytes.begin(), bytes.end());
    for (const char* leftover : {"the old file's comment", "[NOTES]", "Secret=keep me", "TimeOut=3"})
        EXPECT_EQ(text.find(leftover), std::string::npos) << leftover;
    EXPECT_EQ(text.rfind("[BASIC]\r\n", 0), 0u) << "the first line is the first section";

    ASSERT_TRUE(session().undo());
    ASSERT_NE(session().sourceText(), nullptr);
    session().save(old);
    const std::vector<uint8_t> again = readWholeFile(old);
    EXPECT_NE(std::string(again.begin(), again.end()).find("Secret=keep me"), std::string::npos);
}

// Judging for an engine that reads the text otherwise reads it again: at
// once the file as loaded, unmodified; after an edit as one step that keeps
// the edit and that an undo takes back with the warnings of its reading.
TEST_F(cSessionTest, ChangingTheTargetReadsTheTextAsThatEngineDoes) {
    TempDir folder;
    const std::string text = "[BASIC]\r\nTimeOut=3\r\n[Harkonnen]\r\nBrain=Human\r\nMaxUnit=20\r\n"
                             "[REINFORCEMENTS]\r\n0=Harkonnen,Tank,Homebase,5\r\n;2=Harkonnen,Tank,Homebase,9\r\n";
    const std::string path = folder.write("SCENH002.INI", text);
    const cEngineTarget us10(cEngineTarget::eEngine::us10), v107(cEngineTarget::eEngine::v107);
    session().setCheckTarget(us10, std::nullopt);
    session().openFile(path);
    const std::vector<cLoadWarning> us10Warnings = session().loadWarnings();
    EXPECT_EQ(session().document().reinforcements.size(), 1u);

    session().setCheckTarget(v107, std::nullopt);
    const std::vector<cLoadWarning> v107Warnings = session().loadWarnings();
    EXPECT_EQ(session().document().reinforcements.size(), 2u);
    EXPECT_NE(v107Warnings, us10Warnings);
    EXPECT_FALSE(session().document().modified());
    EXPECT_EQ(session().history().stepCount(), 0u);

    session().choosePending(cObject::Kind::Unit, 0);
    ASSERT_TRUE(placePendingAt(freeCell()));
    session().setCheckTarget(us10, std::nullopt);
    EXPECT_EQ(session().document().reinforcements.size(), 1u);
    EXPECT_EQ(objectCount(), 1u) << "the placed unit stays";
    EXPECT_EQ(session().history().undoName(), "Read as US 1.0 Reads It");
    EXPECT_EQ(session().loadWarnings().size(), us10Warnings.size());

    ASSERT_TRUE(session().undo());
    EXPECT_EQ(session().document().reinforcements.size(), 2u);
    EXPECT_EQ(session().loadWarnings(), v107Warnings);
    session().save(path);
    const std::vector<uint8_t> saved = readWholeFile(path);
    EXPECT_NE(std::string(saved.begin(), saved.end()).find(";2=Harkonnen,Tank,Homebase,9\r\n"), std::string::npos);
}

// Undoing New Scenario brings back the warnings of the scenario read before.
TEST_F(cSessionTest, UndoingNewScenarioBringsBackTheLoadWarnings) {
    TempDir folder;
    session().openFile(folder.write("ODD.INI", "[BASIC]\r\nTimeOut=3\r\n[SECRET]\r\nA=1\r\n"));
    const std::vector<cLoadWarning> read = session().loadWarnings();
    ASSERT_FALSE(read.empty());
    session().createScenario(5);
    EXPECT_TRUE(session().loadWarnings().empty());
    ASSERT_TRUE(session().undo());
    EXPECT_EQ(session().loadWarnings(), read);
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
    ASSERT_TRUE(placePendingAt(taken));
    session().choosePending(cObject::Kind::Structure, 8);
    EXPECT_FALSE(placePendingAt(anchor));
    EXPECT_EQ(session().document().objectsAt(anchor).size(), 0u);
    EXPECT_TRUE(placePendingAt(anchor + 5));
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
    EXPECT_EQ(placePendingAlong(path), 4);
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
    fixtures::stageDocument(session(), [&](cScenario& s) { yard = s.house(0).addStructure(8, 256, 10 * 64 + 10); });
    const std::vector<uint16_t> yardCells = yard->layoutCellsAt(yard->position);
    const cObjectId yardId = yard->id;
    std::vector<int> yardTiles;
    for (uint16_t c : yardCells)
        yardTiles.push_back(session().document().grid()[c].overlayTile);
    fixtures::stageDocument(session(), [&](cScenario& s) {
        s.house(0).addUnit(0, 256, cell, 0, 0);
        s.house(1).addUnit(1, 256, cell, 0, 0);
        s.house(0).addStructure(8, 256, 10 * 64 + 11);
    });

    ASSERT_EQ(session().document().objectsAt(cell).size(), 2u);
    selectAt(cell);
    cObject* first = selected();
    selectAt(cell);
    cObject* second = selected();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(deleteSelected());
    const std::vector<cObject*> left = session().document().objectsAt(cell);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], first);
    EXPECT_EQ(session().document().grid()[cell].occupant, first);

    selectAt(10 * 64 + 11);
    ASSERT_NE(selected()->id, yardId);
    EXPECT_TRUE(deleteSelected());
    for (size_t k = 0; k < yardCells.size(); ++k) {
        ASSERT_NE(session().document().grid()[yardCells[k]].occupant, nullptr);
        EXPECT_EQ(session().document().grid()[yardCells[k]].occupant->id, yardId);
        EXPECT_EQ(session().document().grid()[yardCells[k]].overlayTile, yardTiles[k]);
    }
}

// The file stores one facing: rotating turns body and turret alike.
TEST_F(cSessionTest, RotateTurnsBodyAndTurret) {
    session().choosePending(cObject::Kind::Unit, 0);
    const uint16_t position = freeCell();
    ASSERT_TRUE(placePendingAt(position));
    selectAt(position);
    auto* unit = static_cast<cUnit*>(selected());
    unit->turretOrientation = {0, 10, 10};
    const uint8_t eighthOn = static_cast<uint8_t>(unit->bodyOrientation[2] + cRotateUnits::eighthTurn);
    session().apply(cRotateUnits{session().selection()});
    EXPECT_EQ(unit->bodyOrientation[2], eighthOn);
    EXPECT_EQ(unit->turretOrientation[2], eighthOn);
}

// The starting view and cursor change only through their edits.
TEST_F(cSessionTest, StartingViewAndCursorAreEdits) {
    session().apply(cSetViewCell{cSetViewCell::Which::StartingView, 1367});
    session().apply(cSetViewCell{cSetViewCell::Which::Cursor, 1400});
    EXPECT_EQ(session().document().tacticalPos, 1367);
    EXPECT_EQ(session().document().cursorPos, 1400);
    EXPECT_EQ(std::count(changes.begin(), changes.end(), cSessionChange::DocumentEdited), 2);
}

TEST_F(cSessionTest, ListenersStopWhenUnsubscribed) {
    int told = 0;
    const int key = session().subscribe([&](cSessionChange) { ++told; });
    session().apply(cSetBasics{4});
    session().unsubscribe(key);
    session().apply(cSetBasics{5});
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
    session().apply(cSetTeams{std::vector<cTeam>(17)});
    ASSERT_EQ(seenByListener, std::vector<bool>{true});
    session().undo();
    EXPECT_FALSE(hasRule(session().problems(), "team-count"));

    const uint16_t cell = freeCell();
    fixtures::stageDocument(session(), [&](cScenario& s) {
        s.house(0).addUnit(0, 256, cell, 0, 0);
        s.house(1).addUnit(1, 256, cell, 0, 0);
    });
    const auto overlap = std::find_if(session().problems().begin(), session().problems().end(),
                                      [](const cProblem& p) { return p.rule == "overlap"; });
    ASSERT_NE(overlap, session().problems().end());
    ASSERT_NE(overlap->object, noObjectId);
    session().select({overlap->object});
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->id, overlap->object);
    EXPECT_EQ(selected()->position, cell);
}

} // namespace
