#include "session/cSession.h"

#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "fixtures/TempDir.h"
#include "game/cGameNames.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include <gtest/gtest.h>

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
// "Area Guard", and the waiting object is gone.
TEST_F(cSessionTest, PlacingIsAnEditOfTheScenario) {
    session().setHouse(1);
    session().choosePending(cObject::Kind::Unit, 0);
    ASSERT_NE(session().pending(), nullptr);
    EXPECT_EQ(session().pending()->owner, &session().document().house(1));
    const uint16_t position = freeCell();
    EXPECT_TRUE(session().placePendingAt(position));
    EXPECT_EQ(session().pending(), nullptr);
    EXPECT_TRUE(session().document().modified());
    auto* unit = dynamic_cast<cUnit*>(session().document().grid().at(position)->occupant);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->owner, &session().document().house(1));
    EXPECT_EQ(unit->bodyOrientation[2], 64);
    EXPECT_EQ(unit->action, game.game().names().action("Area Guard"));
    EXPECT_NE(std::find(changes.begin(), changes.end(), cSessionChange::DocumentEdited), changes.end());
    EXPECT_FALSE(session().placePendingAt(position)) << "nothing waits any more";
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

TEST_F(cSessionTest, ListenersStopWhenUnsubscribed) {
    int told = 0;
    const int key = session().subscribe([&](cSessionChange) { ++told; });
    session().edit("Test", [](cScenario& s) { s.timeOut = 4; });
    session().unsubscribe(key);
    session().edit("Test", [](cScenario& s) { s.timeOut = 5; });
    EXPECT_EQ(told, 1);
}

} // namespace
