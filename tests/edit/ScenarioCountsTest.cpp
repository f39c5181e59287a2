#include "edit/cScenarioCounts.h"

#include "edit/cEdit.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "io/cLoadedScenario.h"
#include "io/cScenarioLoader.h"
#include "model/cScenario.h"
#include "session/cGameData.h"

#include <gtest/gtest.h>

namespace {

// The demo's first scenario: six ground units and a Scout (the Saboteurs'
// pool) and a reinforcement of each; Atreides slabs and Harkonnen walls
// beside three and two buildings.
TEST(ScenarioCounts, UnitPoolsAndStructuresOfEachHouse) {
    fixtures::GameState game;
    cLoadedScenario loaded =
        game.game().loader().load({cScenarioSource::Kind::GameArchive, DemoDataSet::scenarioNames[0]});
    cScenario& scenario = *loaded.scenario;
    const cGameNames& names = game.game().names();

    const cScenarioCounts before(scenario);
    EXPECT_EQ(before.poolText(), "Units 7/80, Air 0/11, Saboteurs 2/2");
    EXPECT_EQ(before.structureText(names), "Harkonnen 2, Atreides 3") << "slabs and walls are not counted";

    constexpr uint16_t kLifter = 0;
    applyEdit(scenario, cPlaceObjects{{{cObject::Kind::Unit, kLifter, 1, 1367}}}, names);
    EXPECT_EQ(cScenarioCounts(scenario).poolText(), "Units 7/80, Air 1/11, Saboteurs 2/2");
}

} // namespace
