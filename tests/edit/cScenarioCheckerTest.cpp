#include "edit/cScenarioChecker.h"

#include "io/cScenarioLoader.h"
#include "model/cScenario.h"
#include "session/cGameData.h"

#include "fixtures/GameState.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const char* const kHuman = "[Harkonnen]\r\nBrain=Human\r\nMaxUnit=20\r\n";

std::string repeated(int count, const std::string& prefix, const std::string& value) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += prefix + std::to_string(i) + "=" + value + "\r\n";
    return lines;
}

struct BrokenScenario {
    const char* what;
    std::string text;
    const char* rule;
};

class cScenarioCheckerTest : public ::testing::TestWithParam<BrokenScenario> {
protected:
    std::vector<cProblem> check(const std::string& text) {
        cLoadedScenario loaded = game.game().loader().fromBytes(std::vector<uint8_t>(text.begin(), text.end()),
                                                                cScenarioSource::Kind::IniFile);
        return cScenarioChecker(game.game().names(), loaded.text.get()).check(*loaded.scenario, loaded.warnings);
    }
    std::set<std::string> rules(const std::string& text) {
        std::set<std::string> found;
        for (const cProblem& problem : check(text))
            found.insert(problem.rule);
        return found;
    }

    fixtures::GameState game;
};

TEST_F(cScenarioCheckerTest, ASoundScenarioHasNoProblem) {
    EXPECT_TRUE(check(std::string(kHuman) + "[UNITS]\r\nID000=Harkonnen,Tank,256,2000,64,Guard\r\n").empty());
}

// The game reads 119 characters of a line, so only a list made in the editor
// can grow past the game's buffer.
TEST_F(cScenarioCheckerTest, AListLongerThanTheGamesBufferIsAnError) {
    const std::string text = kHuman;
    cLoadedScenario loaded = game.game().loader().fromBytes(std::vector<uint8_t>(text.begin(), text.end()),
                                                            cScenarioSource::Kind::IniFile);
    loaded.scenario->fieldList = std::string(130, '1');
    bool found = false;
    for (const cProblem& problem : cScenarioChecker(game.game().names(), loaded.text.get()).check(*loaded.scenario))
        found = found || problem.rule == "list-length";
    EXPECT_TRUE(found);
}

TEST_P(cScenarioCheckerTest, FindsTheBrokenRule) {
    const std::set<std::string> found = rules(std::string(kHuman) + GetParam().text);
    EXPECT_TRUE(found.count(GetParam().rule)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, cScenarioCheckerTest,
    ::testing::Values(
        BrokenScenario{"17 teams", "[TEAMS]\r\n" + repeated(17, "", "Harkonnen,Staging,Track,2,4"), "team-count"},
        BrokenScenario{"a 17th reinforcement",
                       "[REINFORCEMENTS]\r\n" + repeated(17, "", "Harkonnen,Tank,Homebase,5"), "reinforcement-key"},
        BrokenScenario{"120 tanks", "[UNITS]\r\n" + repeated(120, "ID", "Harkonnen,Tank,256,2000,64,Guard"),
                       "unit-slots"},
        BrokenScenario{"ID 80", "[STRUCTURES]\r\nID080=Harkonnen,Keep,256,2000\r\n", "structure-slot"},
        BrokenScenario{"a Field entry off the map", "[MAP]\r\nField=5000\r\n", "list-cell"},
        BrokenScenario{"a wall outside the play area", "[BASIC]\r\nMapScale=1\r\n[STRUCTURES]\r\nGEN100=Harkonnen,Wall\r\n",
                       "outside-play-area"},
        BrokenScenario{"two overlapping structures",
                       "[STRUCTURES]\r\nID000=Harkonnen,Keep,256,2000\r\nID001=Harkonnen,Keep,256,2000\r\n", "overlap"},
        BrokenScenario{"credits beyond 16 bits", "[Atreides]\r\nCredits=70000\r\nBrain=CPU\r\nMaxUnit=5\r\n",
                       "value-range"},
        BrokenScenario{"two human houses", "[Atreides]\r\nBrain=Human\r\nMaxUnit=5\r\n", "human-house"},
        BrokenScenario{"an unknown unit", "[UNITS]\r\nID000=Harkonnen,Hovercraft,256,2000,64,Guard\r\n",
                       "unknown-name"}));

} // namespace
