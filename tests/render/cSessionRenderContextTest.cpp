/*
 * Checks that the render context reads grid, map scale and view columns from the session's open
 * scenario, and the preview's grid while a preview is set. Also checks that the renderers give a
 * replacement scenario a view taken from its tactical position.
 */
#include "render/cSessionRenderContext.h"
#include "render/cSessionRenderers.h"

#include "fixtures/GameState.h"
#include "model/cScenario.h"
#include "session/cSession.h"

#include <gtest/gtest.h>

TEST(cSessionRenderContext, ReadsTheShownScenariosViewValues) {
    fixtures::GameState game;
    cSession& session = game.session();
    // The context is built before any scenario is opened, so its answers below must follow the
    // session after construction, not copy it once.
    cSessionRenderContext context(session);
    session.open({cScenarioSource::Kind::GameArchive, "SCENA001.INI"});
    EXPECT_EQ(context.grid(), &session.document().grid());
    EXPECT_EQ(context.mapScale(), session.document().mapScale);
    EXPECT_EQ(context.viewColumns(), session.viewColumns);

    session.setPreview(std::make_unique<cScenario>(session.document()));
    EXPECT_EQ(context.grid(), &session.preview()->grid()) << "a preview is drawn in place of the scenario";
    session.endPreview();
    EXPECT_EQ(context.grid(), &session.document().grid());
}

// A new scenario gets renderers of its own: its view starts where its file says.
TEST(cSessionRenderers, NewScenarioGetsANewViewFromItsValues) {
    fixtures::GameState game;
    cSession& session = game.session();
    cSessionRenderers renderers(session);
    auto scenario = session.makeNewScenario(3);
    // tacticalPos packs a cell as row * 64 + column, so 5 * 64 + 7 = 327 must come out as column 7
    // in viewX and row 5 in viewY.
    scenario->tacticalPos = 5 * 64 + 7;
    session.replaceDocument(std::move(scenario), {});
    EXPECT_EQ(renderers.playfield().viewX, 7);
    EXPECT_EQ(renderers.playfield().viewY, 5);
}
