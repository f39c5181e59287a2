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
    // The archive's scenarios in a submenu for each house, none taller than a screen.
    wxMenu* fromPak = frame->menuBar->FindItem(cFrameHalvex::ID_FROM_PAK)->GetSubMenu();
    std::vector<std::string> titles;
    for (const wxMenuItem* house : fromPak->GetMenuItems()) {
        ASSERT_NE(house->GetSubMenu(), nullptr);
        titles.push_back(house->GetItemLabelText().ToStdString());
        EXPECT_EQ(house->GetSubMenu()->GetMenuItemCount(), 22u) << titles.back();
        for (const wxMenuItem* item : house->GetSubMenu()->GetMenuItems())
            EXPECT_EQ(item->GetItemLabelText().Lower()[4], titles.back().front() + ('a' - 'A')) << titles.back();
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Atreides", "Harkonnen", "Ordos"}));
    ASSERT_EQ(frame->pakScenarioNames.size(), 66u);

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
    for (size_t i = 0; i < frame->pakScenarioNames.size(); ++i) {
        const int id = static_cast<int>(cFrameHalvex::ID_PAK_FIRST + i);
        command(id);
        EXPECT_EQ(session().source().name, frame->menuBar->FindItem(id)->GetItemLabelText().ToStdString()) << i;
    }
}

} // namespace
