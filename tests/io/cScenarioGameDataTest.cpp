#include "model/cScenario.h"

#include "formats/PakFile.h"
#include "io/cScenarioIniWriter.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include "fixtures/GameState.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> shownTiles(const cMapGrid& grid) {
    std::vector<int> tiles;
    for (int p = 0; p < cMapGrid::cells; ++p)
        tiles.push_back(grid[static_cast<uint16_t>(p)].shownTile());
    return tiles;
}

size_t objectCount(const cScenario& scenario) {
    size_t count = 0;
    for (int house = 0; house < cScenario::houseCount; ++house)
        count += scenario.house(house).units.size() + scenario.house(house).structures.size();
    return count;
}

class cScenarioGameData : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<std::string> folder = fixtures::GameState::realGameData();
        if (!folder)
            GTEST_SKIP() << "HALVEX_GAME_DATA is not set";
        game.emplace(*folder);
    }
    cLoadedScenario load(const std::string& member) {
        return game->game().loader().load({cScenarioSource::Kind::GameArchive, member});
    }
    std::string text(const cScenario& scenario) { return cScenarioIniWriter(game->game().names()).text(scenario); }

    std::optional<fixtures::GameState> game;
};

// Every scenario of the game's own archive loads, saves, and loads again from
// the saved text to the same scenario and the same map; what the loads had to
// bend is only what the game's files really get wrong.
TEST_F(cScenarioGameData, EveryScenarioOfTheArchiveSurvivesSavingAndReloading) {
    const PakFile* archive = game->game().resources().getPak("scenario.pak");
    ASSERT_NE(archive, nullptr);
    size_t scenarios = 0, warnings = 0;
    for (const auto& entry : archive->entries()) {
        if (entry.name.rfind("scen", 0) != 0)
            continue;
        SCOPED_TRACE(entry.name);
        ++scenarios;
        const cLoadedScenario first = load(entry.name);
        warnings += first.warnings.size();
        const std::string saved = text(*first.scenario);

        const cLoadedScenario again = game->game().loader().fromBytes(std::vector<uint8_t>(saved.begin(), saved.end()),
                                                                     cScenarioSource::Kind::IniFile);
        EXPECT_TRUE(again.warnings.empty()) << again.warnings.front().text();
        EXPECT_EQ(text(*again.scenario), saved);
        EXPECT_EQ(shownTiles(again.scenario->grid()), shownTiles(first.scenario->grid()));
    }
    EXPECT_EQ(scenarios, 66u);
    // 10 missing MaxUnit keys, 9 "Thopter" stock keys, 3 "Devistator"
    // reinforcements, one "MAxUnit", one structure line "ll4=Ordos" and the
    // lines of stray bytes that end SCENH002 and SCENH007.
    EXPECT_EQ(warnings, 26u);
}

// Scenarios are documents of their own: a copy, an edit of one, and the end of
// one leave every other exactly as it was.
TEST_F(cScenarioGameData, TwoScenariosSideBySideStayApart) {
    cLoadedScenario kept = load("SCENH005.INI");
    const std::string keptText = text(*kept.scenario);
    const std::vector<int> keptTiles = shownTiles(kept.scenario->grid());
    const size_t keptObjects = objectCount(*kept.scenario);
    ASSERT_GT(keptObjects, 0u);
    {
        cLoadedScenario other = load("SCENO022.INI");
        auto copy = std::make_unique<cScenario>(*kept.scenario);
        EXPECT_EQ(text(*copy), keptText);
        EXPECT_EQ(shownTiles(copy->grid()), keptTiles);

        copy->edit([](cScenario& s) {
            for (int index = 0; index < cScenario::houseCount; ++index)
                s.house(index).clearObjects();
            s.seed = 12345;
            s.buildMap();
        });
        other.scenario->edit([](cScenario& s) { s.house(0).clearObjects(); });
        EXPECT_NE(text(*copy), keptText);
    }
    EXPECT_EQ(text(*kept.scenario), keptText);
    EXPECT_EQ(shownTiles(kept.scenario->grid()), keptTiles);
    EXPECT_EQ(objectCount(*kept.scenario), keptObjects);
    EXPECT_FALSE(kept.scenario->modified());
}

} // namespace
