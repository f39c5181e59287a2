/*
 * Checks how the app state keeps house records across scenario loads. getHouse makes a record on
 * the first request for an index and returns that same pointer afterwards. clearHouses drops every
 * unit and structure, while the house records and their fields stay. Tearing the game fixture down
 * must free objects before the grid they occupy. Two helpers count objects across all houses and
 * cells with an occupant, so each test can see that clearing empties both.
 */
#include "scenario/cAppState.h"

#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "resources/cResources.h"
#include "scenario/cHouse.h"
#include "scenario/cMapGrid.h"
#include "scenario/cScenario.h"
#include "scenario/cStructure.h"
#include "scenario/cUnit.h"

#include <gtest/gtest.h>

namespace {

// Sums units and structures over every house record the state holds, so zero means no house keeps
// any object.
size_t objectCount(cAppState& state) {
    size_t count = 0;
    for (auto& entry : state.houses)
        count += entry.second->units.size() + entry.second->structures.size();
    return count;
}

// Counts the positions, out of cMapGrid::cells, whose occupant pointer is set.
size_t occupiedCells(const cMapGrid& grid) {
    size_t count = 0;
    for (int p = 0; p < cMapGrid::cells; ++p)
        count += grid[p].occupant != nullptr;
    return count;
}

TEST(cAppState, HouseRecordsAreMadeOnceForEveryIndex) {
    fixtures::GameState game;
    cAppState& state = game.state();
    EXPECT_TRUE(state.houses.empty());
    // The first call makes the record; the second below must return the very same pointer rather
    // than a new record.
    cHouse* house = state.getHouse(3);
    EXPECT_EQ(state.getHouse(3), house);
    EXPECT_EQ(house->index, 3);
    EXPECT_NE(house->houseType, nullptr);
    // A name search's fallback index still gets a record, with the game's colours.
    cHouse* unknown = state.getHouse(6);
    EXPECT_EQ(unknown->houseType, nullptr);
    EXPECT_EQ(unknown->palette.size(), state.resources->palette.size());
}

TEST(cAppState, LoadingAgainKeepsTheHousesButNotTheirObjects) {
    fixtures::GameState game;
    cAppState& state = game.state();
    state.loadScenario(DemoDataSet::scenarioNames[0], 1);
    ASSERT_GT(objectCount(state), 0u);
    cHouse* first = state.getHouse(1);
    first->quota = 1234;
    // Keeps its own reference to the scenario so its grid can still be inspected after
    // clearHouses, to see that every removed object left its cell.
    const std::shared_ptr<cScenario> old = state.scenario;
    state.clearHouses();
    EXPECT_EQ(objectCount(state), 0u);
    EXPECT_EQ(occupiedCells(*old->grid), 0u);
    EXPECT_EQ(first->quota, 1234);
    EXPECT_EQ(state.getHouse(1), first);
}

TEST(cAppState, PendingObjectSurvivesALoadAndShutDownFreesObjectsBeforeTheGrid) {
    auto game = std::make_unique<fixtures::GameState>();
    cAppState& state = game->state();
    state.loadScenario(DemoDataSet::scenarioNames[0], 1);
    // The pending unit is made off the map, so it occupies no cell, and the next load must not
    // free it with the houses' objects.
    state.placeObject = state.getHouse(1)->makeUnit(0, 256, cObject::offMap, 0, 0);
    state.loadScenario(DemoDataSet::scenarioNames[1], 1);
    EXPECT_NE(state.placeObject, nullptr);
    EXPECT_GT(occupiedCells(*state.scenario->grid), 0u);
    // Units and structures leave their cells while the grid is still there
    // (the address sanitizer sees any use of a freed grid).
    game.reset();
    EXPECT_EQ(gAppState, nullptr);
}

} // namespace
