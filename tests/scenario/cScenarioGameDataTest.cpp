#include "scenario/cScenario.h"

#include "formats/PakFile.h"
#include "resources/cResources.h"
#include "scenario/cAppState.h"
#include "scenario/cMapGrid.h"

#include "fixtures/GameState.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> shownTiles(const cMapGrid& grid) {
    std::vector<int> tiles;
    for (int p = 0; p < cMapGrid::cells; ++p)
        tiles.push_back(grid[static_cast<uint16_t>(p)].shownTile());
    return tiles;
}

// Every scenario of the game's own archive loads, saves, and loads again from
// the saved text to the same scenario and the same map; what the loads had to
// bend is only what the game's files really get wrong.
TEST(cScenarioGameData, EveryScenarioOfTheArchiveSurvivesSavingAndReloading) {
    const std::optional<std::string> folder = fixtures::GameState::realGameData();
    if (!folder)
        GTEST_SKIP() << "HALVEX_GAME_DATA is not set";
    fixtures::GameState game(*folder);
    cAppState& state = game.state();
    const PakFile* archive = state.resources->getPak("scenario.pak");
    ASSERT_NE(archive, nullptr);
    size_t scenarios = 0, warnings = 0;
    for (const auto& entry : archive->entries()) {
        if (entry.name.rfind("scen", 0) != 0)
            continue;
        SCOPED_TRACE(entry.name);
        ++scenarios;
        state.loadScenario(entry.name, 1);
        warnings += state.scenario->loadWarnings.size();
        const std::string saved = state.scenario->iniText();
        const std::vector<int> tiles = shownTiles(*state.scenario->grid);

        state.scenario = std::make_unique<cScenario>();
        state.scenario->loadFromMemory(std::vector<uint8_t>(saved.begin(), saved.end()));
        EXPECT_TRUE(state.scenario->loadWarnings.empty()) << state.scenario->loadWarnings.front().text();
        EXPECT_EQ(state.scenario->iniText(), saved);
        EXPECT_EQ(shownTiles(*state.scenario->grid), tiles);
    }
    EXPECT_EQ(scenarios, 66u);
    // 10 missing MaxUnit keys, 9 "Thopter" stock keys, 3 "Devistator"
    // reinforcements, one "MAxUnit", one structure line "ll4=Ordos" and the
    // lines of stray bytes that end SCENH002 and SCENH007.
    EXPECT_EQ(warnings, 26u);
}

} // namespace
