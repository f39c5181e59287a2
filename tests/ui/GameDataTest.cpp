// Runs only when HALVEX_GAME_DATA names a folder with the game's files.
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "render/cScreenPlayfield.h"
#include "session/cSession.h"
#include "model/cScenario.h"
#include "ui/cPanelSurface.h"

#include <wx/dcmemory.h>
#include <wx/menu.h>

#include <chrono>

namespace {

using GameDataTest = EditorFixture;

TEST_F(GameDataTest, StartsOnTheGamesFirstScenarioAndListsItsScenarios)
{
    if (!useGameData())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(startEditor());
    {
        wxBitmap target(panel->GetClientSize());
        wxMemoryDC dc(target);
        ASSERT_TRUE(panel->paintTo(dc));
    }
    const auto painted = std::chrono::steady_clock::now();
    std::printf("start-up to first painted map: %.0f ms\n",
                std::chrono::duration<double, std::milli>(painted - start).count());

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(session().source().name, editor->firstScenarioName());
    wxMenu* fromPak = frame->menuBar->FindItem(cFrameHalvex::ID_FROM_PAK)->GetSubMenu();
    ASSERT_GE(fromPak->GetMenuItemCount(), 60u);
    EXPECT_TRUE(fromPak->GetMenuItems()[0]->GetItemLabelText().StartsWith("scen"));

    // A whole paint (compose, enlarge, convert, draw) at each zoom, measured.
    for (unsigned zoom = 1; zoom <= 4; ++zoom) {
        panel->viewUpdate(zoom, 0, 0);
        wxBitmap target(panel->GetClientSize());
        wxMemoryDC dc(target);
        const auto before = std::chrono::steady_clock::now();
        const int paints = 20;
        for (int i = 0; i < paints; ++i) {
            // One paint in four after a view change, the rest from the cached terrain.
            if (i % 4 == 0)
                playfield().invalidate();
            EXPECT_TRUE(panel->paintTo(dc));
        }
        std::printf("paint at zoom %u (%dx%d): %.1f ms\n", zoom, panel->GetClientSize().x, panel->GetClientSize().y,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count() /
                        paints);
    }

    // Every scenario of the archive loads through its menu item.
    for (size_t i = 0; i < fromPak->GetMenuItemCount(); ++i) {
        command(static_cast<int>(cFrameHalvex::ID_PAK_FIRST + i));
        EXPECT_EQ(session().source().name, fromPak->GetMenuItems()[i]->GetItemLabelText().ToStdString()) << i;
    }
}

} // namespace
