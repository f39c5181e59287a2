// Runs only when HALVEX_GAME_DATA names a folder with the game's files.
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "render/cScreenPlayfield.h"
#include "scenario/cAppState.h"
#include "scenario/cScenario.h"
#include "ui/cPanelSurface.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

#include <chrono>

namespace {

using GameDataTest = EditorFixture;

TEST_F(GameDataTest, StartsOnTheGamesFirstScenarioAndListsItsScenarios)
{
    if (!useGameData())
        GTEST_SKIP() << "HALVEX_GAME_DATA names no game data folder";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(startEditor());
    panel->Refresh(false);
    panel->Update();
    const auto painted = std::chrono::steady_clock::now();
    std::printf("start-up to first painted map: %.0f ms\n",
                std::chrono::duration<double, std::milli>(painted - start).count());

    EXPECT_TRUE(messages.empty());
    ASSERT_NE(gAppState->scenario->grid, nullptr);
    wxMenu* fromPak = frame->menuBar->FindItem(cFrameHalvex::ID_FROM_PAK)->GetSubMenu();
    ASSERT_GE(fromPak->GetMenuItemCount(), 60u);
    EXPECT_TRUE(fromPak->GetMenuItems()[0]->GetItemLabelText().StartsWith("scen"));
    EXPECT_EQ(frame->toolbarStructures->GetToolsCount(), 19u);

    // Every scenario of the archive loads through its menu item.
    for (size_t i = 0; i < fromPak->GetMenuItemCount(); ++i) {
        command(static_cast<int>(cFrameHalvex::ID_PAK_FIRST + i));
        EXPECT_NE(gAppState->scenario->grid, nullptr) << i;
    }
}

} // namespace
