/*
 * Tests cScenarioChecker, which turns a loaded scenario, its source text and the loader's warnings
 * into problems. Each problem carries a rule name, a severity and a message, judged for a chosen
 * engine target, mission and campaign flag. Each case writes INI text, loads it through the game
 * fixture's loader and runs the checker. The fixture's helpers either filter the result by rule
 * and format it as "severity rule: message", or collect the set of rule names. The parameterised
 * suite feeds one broken scenario per rule and only asks that this rule appears.
 */
#include "edit/cScenarioChecker.h"

#include "io/cScenarioLoader.h"
#include "model/cScenario.h"
#include "session/cGameData.h"

#include "fixtures/GameState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

// Prefixed to every scenario so it has one human house; the "two human houses" case adds a second
// one on top of it.
const char* const kHuman = "[Harkonnen]\r\nBrain=Human\r\nMaxUnit=20\r\n";

// Builds count lines keyed prefix plus 0, 1, …; for example, repeated(2, "ID", "x") gives
// "ID0=x\r\nID1=x\r\n".
std::string repeated(int count, const std::string& prefix, const std::string& value) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += prefix + std::to_string(i) + "=" + value + "\r\n";
    return lines;
}

// One parameter of the suite: what names the case in failure output, text is appended to kHuman,
// and rule must be among the reported rules.
struct BrokenScenario {
    const char* what;
    std::string text;
    const char* rule;
};

class cScenarioCheckerTest : public ::testing::TestWithParam<BrokenScenario> {
protected:
    // Without a target, a default-constructed cCheckTarget is used. The loader's warnings are
    // passed on so that load-time findings can become problems too.
    std::vector<cProblem> check(const std::string& text, const cCheckTarget& target = {}) {
        cLoadedScenario loaded = game.game().loader().fromBytes(std::vector<uint8_t>(text.begin(), text.end()),
                                                                cScenarioSource::Kind::IniFile);
        return cScenarioChecker(game.game().names(), loaded.text.get(), target).check(*loaded.scenario, loaded.warnings);
    }
    // "rule: message" of each problem of the rules.
    std::vector<std::string> found(const std::string& text, const cCheckTarget& target,
                                   const std::set<std::string>& rules) {
        // Problems keep the checker's order, so tests that compare whole vectors also fix the
        // order of the findings.
        std::vector<std::string> lines;
        for (const cProblem& problem : check(text, target))
            if (rules.count(problem.rule))
                lines.push_back(problem.severityName() + " " + problem.rule + ": " + problem.message);
        return lines;
    }
    std::set<std::string> rules(const std::string& text) {
        // Duplicate rules collapse into one entry; only presence counts.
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
    // Setting the list after loading puts 130 characters in it, more than any line the loader
    // reads could carry.
    loaded.scenario->fieldList = std::string(130, '1');
    bool found = false;
    // No target and no load warnings are given, so only the edited model is judged.
    for (const cProblem& problem : cScenarioChecker(game.game().names(), loaded.text.get()).check(*loaded.scenario))
        found = found || problem.rule == "list-length";
    EXPECT_TRUE(found);
}

using eEngine = cEngineTarget::eEngine;

// 1.0 keeps a unit outside the play area in every mission; v1.07 and the
// engines after it drop it from mission 4 on.
TEST_F(cScenarioCheckerTest, UnitOutsideThePlayAreaByTargetAndMission) {
    // With MapScale=1, cell 100 lies outside the play area; the key ID007 must appear in each
    // message.
    const std::string text = std::string(kHuman) + "[BASIC]\r\nMapScale=1\r\n[UNITS]\r\nID007=Harkonnen,Tank,256,100,64,Guard\r\n";
    const struct {
        eEngine engine;
        std::optional<int> mission;
        const char* severity;
        const char* says;
    } cases[] = {
        {eEngine::us10, 1, "warning", "US 1.0 keeps it in every mission"},
        {eEngine::us10, 9, "warning", "US 1.0 keeps it in every mission"},
        {eEngine::us10, std::nullopt, "warning", "US 1.0 keeps it in every mission"},
        {eEngine::v107, 3, "warning", "v1.07 keeps it at mission 3; v1.07 removes such units from mission 4 on"},
        {eEngine::v107, 4, "error", "v1.07 removes it at mission 4"},
        {eEngine::openDune, 9, "error", "OpenDUNE removes it at mission 9"},
        {eEngine::duneDynasty, 2, "warning", "Dune Dynasty keeps it at mission 2"},
        {eEngine::duneDynasty, 5, "error", "Dune Dynasty removes it at mission 5"},
        {eEngine::v107, std::nullopt, "warning", "the file name tells no mission"},
        {eEngine::duneLegacy, 5, "warning", "what Dune Legacy does with such a unit is not known"},
    };
    for (const auto& c : cases) {
        // The second member of the target is the mission; nullopt stands for a mission that cannot
        // be told.
        const std::vector<std::string> lines = found(text, {cEngineTarget(c.engine), c.mission}, {"outside-play-area"});
        const std::string label = cEngineTarget(c.engine).name() + std::string(" mission ") +
                                  (c.mission ? std::to_string(*c.mission) : "unknown");
        ASSERT_EQ(lines.size(), 1u) << label;
        // rfind at position 0 tests that the line starts with the expected severity.
        EXPECT_EQ(lines[0].rfind(c.severity, 0), 0u) << label << ": " << lines[0];
        EXPECT_NE(lines[0].find("Harkonnen Tank at cell 100 (ID007) lies outside the play area"), std::string::npos)
            << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << label << ": " << lines[0];
    }
}

// Walls and slabs outside are placed by no engine, other structures by every one.
TEST_F(cScenarioCheckerTest, StructuresOutsideThePlayAreaNameTheTarget) {
    // The Wall line has key GEN100 and no cell field, yet the message places it at cell 100, so
    // its cell comes from the key.
    const std::string text = std::string(kHuman) +
                             "[BASIC]\r\nMapScale=1\r\n[STRUCTURES]\r\nGEN100=Harkonnen,Wall\r\nID001=Harkonnen,Keep,256,300\r\n";
    // The Keep's warning comes before the Wall's error in the expected list, so the order of the
    // checker's output is checked as well.
    EXPECT_EQ(found(text, {cEngineTarget(eEngine::openDune), 6}, {"outside-play-area"}),
              (std::vector<std::string>{
                  "warning outside-play-area: Harkonnen Keep at cell 300 (ID001) lies outside the play area; OpenDUNE "
                  "places it",
                  "error outside-play-area: Harkonnen Wall at cell 100 (GEN100) lies outside the play area; OpenDUNE "
                  "does not place it"}));
}

// Team 1 is written "Track" without a comma after its fifth field, team 2
// "Foot" with one, team 3 "Wheel" with one.
TEST_F(cScenarioCheckerTest, TeamLinesAsEachEngineReadsThem) {
    const std::string text = std::string(kHuman) +
                             "[TEAMS]\r\n1=Harkonnen,Normal,Track,2,4\r\n2=Harkonnen,Normal,Foot,2,4,\r\n"
                             "3=Harkonnen,Normal,Wheel,1,2,\r\n";
    // Shared message beginnings; each case appends its engine's own ending.
    const std::string skipped1 = "warning team-movement: team 1 (Harkonnen,Normal,Track,2,4): \"Track\" is no movement ";
    const std::string skipped3 = "warning team-movement: team 3 (Harkonnen,Normal,Wheel,1,2,): \"Wheel\" is no movement ";
    const std::string noComma1 = "warning team-line: team 1 (Harkonnen,Normal,Track,2,4): ";
    const struct {
        eEngine engine;
        bool campaign;
        std::vector<std::string> problems;
    } cases[] = {
        {eEngine::us10, true, {skipped1 + "US 1.0 knows; it skips the team", skipped3 + "US 1.0 knows; it skips the team"}},
        {eEngine::v107, true, {skipped1 + "v1.07 knows; it skips the team", skipped3 + "v1.07 knows; it skips the team"}},
        {eEngine::openDune, true,
         {noComma1 + "OpenDUNE loads no team line without a comma after its fifth field; it skips the team",
          skipped3 + "OpenDUNE knows; it skips the team"}},
        {eEngine::duneDynasty, true,
         {noComma1 + "Dune Dynasty loads no team line without a comma after its fifth field; it skips the team"}},
        {eEngine::duneDynasty, false,
         {noComma1 + "Dune Dynasty loads no team line without a comma after its fifth field; it skips the team",
          skipped3 + "Dune Dynasty knows; it skips the team"}},
        {eEngine::duneLegacy, false, {}},
    };
    // The third target member marks a campaign scenario. unknown-name is filtered in too, so any
    // name finding would break the comparison; Dune Legacy expects no line at all.
    for (const auto& c : cases)
        EXPECT_EQ(found(text, {cEngineTarget(c.engine), 2, c.campaign}, {"team-movement", "team-line", "unknown-name"}),
                  c.problems)
            << cEngineTarget(c.engine).name() << (c.campaign ? " campaign" : "");
}

// The shipped "MaxUnits" gives the house the game's default limit, save
// where Dune Dynasty mends the original campaign.
TEST_F(cScenarioCheckerTest, MaxUnitsKeyByTarget) {
    const std::string text = std::string(kHuman) + "[Atreides]\r\nBrain=CPU\r\nMaxUnits=25\r\n";
    const std::set<std::string> rules = {"max-unit-key", "unknown-name"};
    // At mission 2 of a campaign, US 1.0 warns once. Dune Dynasty warns once for a scenario
    // outside the campaign and stays silent inside it.
    EXPECT_EQ(found(text, {cEngineTarget(eEngine::us10), 2, true}, rules),
              std::vector<std::string>{"warning max-unit-key: [Atreides] MaxUnits=25: US 1.0 reads only the key "
                                       "MaxUnit and gives the house 39 units at most"});
    EXPECT_EQ(found(text, {cEngineTarget(eEngine::duneDynasty), 2, false}, rules).size(), 1u);
    EXPECT_TRUE(found(text, {cEngineTarget(eEngine::duneDynasty), 2, true}, rules).empty());
}

// What 1.0 reads otherwise than the text suggests is a problem for US 1.0,
// not for an engine that reads no comments.
TEST_F(cScenarioCheckerTest, LinesTheGameReadsOtherwiseAreProblemsForUs10) {
    // US 1.0 reads both of these lines otherwise: a unit line behind a semicolon, and a Credits
    // value in quotes.
    const std::string text = std::string(kHuman) + "[UNITS]\r\n;ID001=Harkonnen,Tank,256,2000,64,Guard\r\n"
                                                   "[Atreides]\r\nCredits=\"1000\"\r\nBrain=CPU\r\n";
    const std::vector<std::string> us10 = found(text, {cEngineTarget(eEngine::us10)}, {"game-reading"});
    // The Credits finding comes first in the checker's output, then the commented unit.
    ASSERT_EQ(us10.size(), 2u);
    EXPECT_NE(us10[0].find("`Credits=\"1000\"` reads 0"), std::string::npos) << us10[0];
    EXPECT_NE(us10[1].find("is a comment for the game: no Harkonnen Tank is created"), std::string::npos) << us10[1];
    EXPECT_TRUE(found(text, {cEngineTarget(eEngine::openDune)}, {"game-reading"}).empty());
}

// The checker goes by a warning's kind, whatever its words say.
TEST_F(cScenarioCheckerTest, LoadWarningsArePickedByKind) {
    // Each warning gives section, key, message, line, kind and name. Their words are unlike
    // anything the checker would react to, so only the kind can decide the rule.
    const std::vector<cLoadWarning> warnings = {
        {"UNITS", "", "worded anyhow", 3, eLoadWarningKind::gameReading, ""},
        {"UNITS", "ID001", "worded anyhow", 4, eLoadWarningKind::unknownName, "Thopter"},
        {"UNITS", "ID002", "matches no unit type; as the game does", 5, eLoadWarningKind::unreadable, ""},
    };
    cLoadedScenario loaded = game.game().loader().fromBytes(std::vector<uint8_t>(kHuman, kHuman + strlen(kHuman)),
                                                            cScenarioSource::Kind::IniFile);
    const auto rulesFor = [&](const cCheckTarget& target) {
        std::vector<std::string> rules;
        for (const cProblem& problem : cScenarioChecker(game.game().names(), loaded.text.get(), target)
                                           .check(*loaded.scenario, warnings))
            rules.push_back(problem.rule + " " + problem.message);
        return rules;
    };
    // The message carries the warning's line number, section and key; a warning with an empty key
    // is written "[UNITS]:" without one.
    const std::string unknown = "unknown-name line 4: [UNITS] ID001: worded anyhow";
    // The gameReading warning becomes a problem only for US 1.0; the unreadable one gives no
    // problem for any target here.
    EXPECT_EQ(rulesFor({cEngineTarget(eEngine::us10)}),
              (std::vector<std::string>{"game-reading line 3: [UNITS]: worded anyhow", unknown}));
    EXPECT_EQ(rulesFor({cEngineTarget(eEngine::openDune)}), std::vector<std::string>{unknown});
    // Dune Dynasty mends the typo "Thopter" in the original campaign.
    EXPECT_TRUE(rulesFor({cEngineTarget(eEngine::duneDynasty), 2, true}).empty());
}

// An edited team is judged by the line saving writes for it, not by its
// old line: team 1's comma after its fifth field goes with the edit.
TEST_F(cScenarioCheckerTest, AnEditedTeamIsJudgedByItsNewLine) {
    const std::string text = std::string(kHuman) + "[TEAMS]\r\n1=Harkonnen,Normal,Foot,2,4,\r\n";
    cLoadedScenario loaded = game.game().loader().fromBytes(std::vector<uint8_t>(text.begin(), text.end()),
                                                            cScenarioSource::Kind::IniFile);
    const cCheckTarget openDune{cEngineTarget(eEngine::openDune)};
    // Keeps each team-line message up to its first colon, which leaves the team number and the
    // line the checker judged.
    const auto teamLines = [&] {
        std::vector<std::string> lines;
        for (const cProblem& problem : cScenarioChecker(game.game().names(), loaded.text.get(), openDune)
                                           .check(*loaded.scenario, loaded.warnings))
            if (problem.rule == "team-line")
                lines.push_back(problem.message.substr(0, problem.message.find(':')));
        return lines;
    };
    // The loaded line has a comma after its fifth field, so OpenDUNE finds nothing.
    EXPECT_TRUE(teamLines().empty());
    // After the edit, the checker judges the line saving would write, which has no trailing comma.
    loaded.scenario->teams[0].minUnits = 3;
    EXPECT_EQ(teamLines(), std::vector<std::string>{"team 1 (Harkonnen,Normal,Foot,3,4)"});
}

TEST_P(cScenarioCheckerTest, FindsTheBrokenRule) {
    const std::set<std::string> found = rules(std::string(kHuman) + GetParam().text);
    // Other rules may fire as well; only the named one must be present.
    EXPECT_TRUE(found.count(GetParam().rule)) << GetParam().what;
}

// Each scenario is built to break its own rule. Examples: 17 entries in [TEAMS] or
// [REINFORCEMENTS], 120 units, a structure key ID080, a Field cell 5000, two overlapping Keeps at
// one cell, Credits of 70000 (more than 16 bits hold), a second human house, and an unknown unit
// type.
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
