/*
 * Tests cSelectionFields, which sums up selected objects. A field holds a value when every
 * selected object that has that field agrees, and is empty otherwise. The tests also check
 * conversions between facings and eight directions, and between typed health text and stored
 * health.
 */
#include "edit/cSelectionFields.h"

#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "io/cLoadedScenario.h"
#include "io/cScenarioLoader.h"
#include "model/cScenario.h"
#include "session/cGameData.h"

#include <gtest/gtest.h>

namespace {

// The demo's first scenario: an Atreides Tank at 1366 facing east on Guard,
// an Atreides Scout at 1498 facing north on Area Guard, the Atreides Yard at 1170.
TEST(SelectionFields, SharedValuesAndMixedOnes) {
    fixtures::GameState game;
    cLoadedScenario loaded =
        game.game().loader().load({cScenarioSource::Kind::GameArchive, DemoDataSet::scenarioNames[0]});
    const cScenario& scenario = *loaded.scenario;
    const auto idAt = [&](uint16_t cell) { return scenario.objectsAt(cell).front()->id; };
    const cObjectId tank = idAt(1366), scout = idAt(1498), yard = idAt(1170);

    const cSelectionFields units = cSelectionFields::of(scenario, {tank, scout});
    EXPECT_EQ(units.units, 2u);
    EXPECT_EQ(units.house, 1);
    EXPECT_EQ(units.health, 256);
    EXPECT_EQ(units.direction, std::nullopt) << "east and north";
    EXPECT_EQ(units.action, std::nullopt);

    // noObjectId in the list is ignored. The Yard has no facing, so the Tank's east facing alone
    // gives direction 2.
    const cSelectionFields withYard = cSelectionFields::of(scenario, {yard, tank, noObjectId});
    EXPECT_EQ(withYard.structures, 1u);
    EXPECT_EQ(withYard.units, 1u);
    EXPECT_EQ(withYard.direction, 2) << "the structure has no facing to differ in";
    EXPECT_TRUE(withYard.action.has_value());

    const cSelectionFields none = cSelectionFields::of(scenario, {});
    EXPECT_FALSE(none.house || none.health || none.direction || none.action);
}

TEST(SelectionFields, FacingsRoundToTheNearestOfEightDirections) {
    // Each direction covers 32 facing values centred on its own: 15 still rounds to 0, 16 to 1,
    // and 240 wraps back to 0.
    const std::pair<uint8_t, int> cases[] = {{0, 0}, {15, 0}, {16, 1}, {64, 2}, {200, 6}, {240, 0}, {255, 0}};
    for (const auto& [facing, direction] : cases)
        EXPECT_EQ(cSelectionFields::directionOf(facing), direction) << int(facing);
    for (int direction = 0; direction < cSelectionFields::directionCount; ++direction)
        EXPECT_EQ(cSelectionFields::directionOf(cSelectionFields::facingOf(direction)), direction);
}

TEST(SelectionFields, HealthIsTypedAsStoredOrInPercent) {
    // Stored health runs from 0 to 256, and a percent is scaled by 256, so 75% gives 192. Text
    // that is out of range, negative, empty or has stray characters gives no value.
    const std::pair<const char*, std::optional<uint16_t>> cases[] = {
        {"256", 256}, {" 128 ", 128}, {"0", 0}, {"75%", 192}, {"100%", 256}, {"0%", 0},
        {"257", std::nullopt}, {"101%", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt},
        {"12a", std::nullopt}, {"%", std::nullopt}, {"99999", std::nullopt}};
    for (const auto& [text, health] : cases)
        EXPECT_EQ(cSelectionFields::healthFrom(text), health) << text;
    EXPECT_EQ(cSelectionFields::percentOf(192), 75);
    EXPECT_EQ(cSelectionFields::percentOf(256), 100);
}

} // namespace
