#include "model/cScenario.h"

#include "formats/PakFile.h"
#include "edit/cTeamRow.h"
#include "game/cGameNames.h"
#include "io/cScenarioIniWriter.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include "fixtures/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

std::vector<int> shownTiles(const cMapGrid& grid) {
    std::vector<int> tiles;
    for (int p = 0; p < cMapGrid::cells; ++p)
        tiles.push_back(grid[static_cast<uint16_t>(p)].shownTile());
    return tiles;
}

// The lines only in `a`, line ends left out, sorted.
std::vector<std::string> linesOnlyIn(const std::string& a, const std::string& b) {
    auto linesOf = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const std::vector<std::string> left = linesOf(a), right = linesOf(b);
    std::vector<std::string> only;
    std::set_difference(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(only));
    return only;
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
    std::string text(const cScenario& scenario, const std::shared_ptr<const cScenarioText>& source) {
        return cScenarioIniWriter(game->game().names()).text(scenario, source.get());
    }

    std::optional<fixtures::GameState> game;
};

// Every scenario of the game's own archive saves unchanged byte for byte; in
// the fresh form it loads again to the same scenario and the same map; what
// the loads had to bend is only what the game's files really get wrong.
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
        const std::vector<uint8_t> bytes =
            game->game().loader().readSource({cScenarioSource::Kind::GameArchive, entry.name});
        EXPECT_EQ(text(*first.scenario, first.text), std::string(bytes.begin(), bytes.end()));

        cScenario fresh(*first.scenario);
        const std::string saved = text(fresh, nullptr);
        const cLoadedScenario again = game->game().loader().fromBytes(std::vector<uint8_t>(saved.begin(), saved.end()),
                                                                     cScenarioSource::Kind::IniFile);
        EXPECT_TRUE(again.warnings.empty()) << again.warnings.front().text();
        EXPECT_EQ(text(*again.scenario, again.text), saved);
        EXPECT_EQ(shownTiles(again.scenario->grid()), shownTiles(first.scenario->grid()));
    }
    EXPECT_EQ(scenarios, 66u);
    // 10 missing MaxUnit keys, 9 "Thopter" stock keys, 3 "Devistator"
    // reinforcements, one "MAxUnit", one structure line "ll4=Ordos", the
    // lines of stray bytes that end SCENH002 and SCENH007, and the 40
    // reinforcements keyed ";1" to ";10" in SCENA002-004 and SCENH004.
    EXPECT_EQ(warnings, 66u);
}

// One edit in each dialog and one placement change only their own lines of
// the game's file; the dialogs rebuild their lists.
TEST_F(cScenarioGameData, EditsOfAGameScenarioChangeOnlyTheirLines) {
    cLoadedScenario loaded = load("SCENH022.INI");
    cScenario& s = *loaded.scenario;
    const std::string before = text(s, loaded.text);
    [](cScenario& d) {
        d.winFlags = 7;
        d.seed = 393;
        d.house(0).credits = 1200;
        d.choam[2].count = 7;
        std::vector<cTeam> teams = d.teams;
        teams[2].maxUnits = 7;
        teams[2].sourceLine = 0;
        d.teams = teams;
        std::vector<cReinforcement> reinforcements = d.reinforcements;
        reinforcements[14].time = 31;
        d.reinforcements = reinforcements;
        d.house(0).addUnit(d.house(0).units.begin()->first, 256, 2000, 0, 0);
    }(s);
    const std::string after = text(s, loaded.text);
    EXPECT_EQ(linesOnlyIn(before, after),
              (std::vector<std::string>{"15=Sardaukar,Troopers,Enemybase,30+", "3=Ordos,Normal,Track,4,6", "Credits=1000",
                                        "Seed=392", "Tank=6", "WinFlags=3"}));
    const std::vector<std::string> added = linesOnlyIn(after, before);
    ASSERT_EQ(added.size(), 7u);
    EXPECT_EQ(added[0], "15=Sardaukar,Troopers,Enemybase,31+");
    EXPECT_EQ(added[1], "3=Ordos,Normal,Track,4,7") << "a rewritten line keeps the names as written";
    EXPECT_EQ(added[2], "Credits=1200");
    EXPECT_NE(after.find("ID000=Harkonnen,"), std::string::npos);
}

// The shipped teams written "Track" and "Wheel" (which the game skips) keep
// their spelling when the Teams dialog changes another field of each.
TEST_F(cScenarioGameData, EditedTeamsKeepTheirMovementSpelling) {
    cLoadedScenario loaded = load("SCENH022.INI");
    cScenario& s = *loaded.scenario;
    const cGameNames& names = game->game().names();
    const std::string before = text(s, loaded.text);
    std::vector<cTeam> teams = s.teams;
    for (cTeam& team : teams) {
        cTeamRow row = cTeamRow::fromTeam(team, names.houseName(team.house), names.teamActionName(team.action),
                                          cTeamRow::shownMovement(names, team.movement));
        row.maxUnits = std::to_string(team.maxUnits + 1);
        team = row.toTeam(names, team);
    }
    s.teams = teams;
    const std::vector<std::string> removed = linesOnlyIn(before, text(s, loaded.text));
    const std::vector<std::string> added = linesOnlyIn(text(s, loaded.text), before);
    ASSERT_EQ(removed.size(), s.teams.size());
    ASSERT_EQ(added.size(), removed.size());
    size_t shortNames = 0;
    for (size_t i = 0; i < removed.size(); ++i) {
        const size_t lastComma = removed[i].rfind(',');
        EXPECT_EQ(added[i].substr(0, lastComma), removed[i].substr(0, lastComma));
        shortNames += removed[i].find(",Track,") != std::string::npos || removed[i].find(",Wheel,") != std::string::npos;
    }
    EXPECT_GT(shortNames, 0u);
}

// Scenarios are documents of their own: a copy, an edit of one, and the end of
// one leave every other exactly as it was.
TEST_F(cScenarioGameData, TwoScenariosSideBySideStayApart) {
    cLoadedScenario kept = load("SCENH005.INI");
    const std::string keptText = text(*kept.scenario, kept.text);
    const std::vector<int> keptTiles = shownTiles(kept.scenario->grid());
    const size_t keptObjects = objectCount(*kept.scenario);
    ASSERT_GT(keptObjects, 0u);
    {
        cLoadedScenario other = load("SCENO022.INI");
        auto copy = std::make_unique<cScenario>(*kept.scenario);
        EXPECT_EQ(text(*copy, kept.text), keptText);
        EXPECT_EQ(shownTiles(copy->grid()), keptTiles);

        for (int index = 0; index < cScenario::houseCount; ++index)
            copy->house(index).clearObjects();
        copy->seed = 12345;
        copy->buildMap();
        other.scenario->house(0).clearObjects();
        EXPECT_NE(text(*copy, kept.text), keptText);
    }
    EXPECT_EQ(text(*kept.scenario, kept.text), keptText);
    EXPECT_EQ(shownTiles(kept.scenario->grid()), keptTiles);
    EXPECT_EQ(objectCount(*kept.scenario), keptObjects);
    EXPECT_FALSE(kept.scenario->modified());
}

// SCENA002 (MapScale=1) lays Concrete at cell 1331, column 51, outside its play
// area: the game does not place it, and the map leaves it out while the
// scenario keeps and saves its line.
TEST_F(cScenarioGameData, ConcreteOutsideThePlayAreaIsKeptButNotOnTheMap) {
    cLoadedScenario loaded = load("SCENA002.INI");
    const cMapCell& cell = loaded.scenario->grid()[1331];
    EXPECT_EQ(cell.occupant, nullptr);
    EXPECT_EQ(cell.overlayTile, cMapCell::noOverlay);
    EXPECT_EQ(loaded.scenario->objectsAt(1331).size(), 1u);
    EXPECT_NE(text(*loaded.scenario, loaded.text).find("GEN1331=Ordos,Concrete"), std::string::npos);
}

} // namespace
