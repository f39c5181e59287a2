/*
 * Checks cAppRenderContext against an app state loaded from the fixture game. Placing the waiting
 * object through the context is an edit of the scenario. Its view values read and write the
 * scenario's own fields without marking an edit.
 */
#include "render/cAppRenderContext.h"

#include "fixtures/GameState.h"
#include "resources/cResources.h"
#include "scenario/cAppState.h"
#include "scenario/cHouse.h"
#include "scenario/cMapGrid.h"
#include "scenario/cScenario.h"
#include "scenario/cUnit.h"

#include <gtest/gtest.h>

// Placing from the editor is an edit of the scenario: the new unit faces
// east under the order "Area Guard", and the waiting object is gone.
TEST(cAppRenderContext, PlacingIsAnEditOfTheScenario) {
    fixtures::GameState game;
    cAppState& app = game.state();
    app.loadScenario("SCENA001.INI", 1);
    ASSERT_TRUE(app.scenario && app.grid());
    // Cleared so that the flag checked after placing can come only from the placement.
    app.scenario->setModified(false);
    cAppRenderContext context(app);
    // Finds the first free cell so that no occupant blocks the placement.
    uint16_t position = 0;
    while (app.grid()->at(position)->occupant)
        ++position;

    app.placeObject = app.getHouse(1)->makeUnit(0, 256, 0xFFFF, 0, 0);
    context.placePendingAt(position);
    EXPECT_EQ(context.placeObject(), nullptr);
    EXPECT_TRUE(app.scenario->modified());
    auto* unit = dynamic_cast<cUnit*>(app.grid()->at(position)->occupant);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->owner, app.getHouse(1));
    EXPECT_EQ(unit->bodyOrientation[2], 64);
    EXPECT_EQ(unit->action, app.resources->findActionType("Area Guard"));
}

TEST(cAppRenderContext, ReadsTheScenariosViewValues) {
    fixtures::GameState game;
    cAppState& app = game.state();
    cAppRenderContext context(app);
    // With no scenario loaded, the context gives no grid and map scale 0.
    EXPECT_EQ(context.grid(), nullptr);
    EXPECT_EQ(context.mapScale(), 0);
    app.loadScenario("SCENA001.INI", 1);
    EXPECT_EQ(context.mapScale(), app.scenario->mapScale);
    context.setTacticalPos(1234);
    EXPECT_EQ(app.scenario->tacticalPos, 1234);
    EXPECT_FALSE(app.scenario->modified()) << "scrolling is no edit";
    EXPECT_EQ(context.viewColumns(), app.viewColumns);
}
