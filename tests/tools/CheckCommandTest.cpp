/*
 * Runs the command-line tool's "check" subcommand on a small scenario and checks what it reports.
 * The fixture writes a demo data set into one temporary folder, puts every scenario under test in
 * a second folder, and prepends the data option and subcommand to each run. The tests check exit
 * codes, the target, mission and rule names of the JSON report, the plain-text output, and the
 * exact bytes that --fix writes.
 */
#include "fixtures/CliRun.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace {

// A Track team without a comma after its fifth field and a unit outside the
// play area of map scale 1.
const std::string kScenario = "[Harkonnen]\r\nBrain=Human\r\nMaxUnit=20\r\n[BASIC]\r\nMapScale=1\r\n"
                              "[TEAMS]\r\n1=Harkonnen,Normal,Track,2,4\r\n"
                              "[UNITS]\r\nID000=Harkonnen,Tank,256,100,64,Guard\r\nID001=Harkonnen,Tank,256,2000,64,Guard\r\n";

class CheckCommand : public ::testing::Test {
protected:
    CheckCommand() { DemoDataSet::write(data.path()); }

    CliRun run(std::vector<std::string> arguments) {
        // The shared options go in front so that the data folder and the subcommand come before
        // each test's own arguments.
        arguments.insert(arguments.begin(), {"--data", data.path().string(), "check"});
        return runCli(HALVEX_CLI_PATH, arguments);
    }
    // Gathers a report's rule names into a set, so duplicates and order play no part when the
    // tests compare them.
    std::set<std::string> rules(const nlohmann::json& report) {
        std::set<std::string> found;
        for (const auto& problem : report["problems"])
            found.insert(problem["rule"].get<std::string>());
        return found;
    }

    TempDir data;
    TempDir work;
};

TEST_F(CheckCommand, TargetAndMissionDecideWhatIsReported) {
    const std::string path = work.write("mine.ini", kScenario);
    const CliRun us10 = run({"--json", "--target", "us10", path});
    // Both problems below are reported, yet the exit code is 0; the mission-4 run further down
    // exits 1.
    ASSERT_EQ(us10.exitCode, 0) << us10.err;
    const nlohmann::json us10Report = nlohmann::json::parse(us10.out);
    EXPECT_EQ(us10Report["target"], "us10");
    EXPECT_TRUE(us10Report["mission"].is_null()) << "mine.ini tells no mission";
    EXPECT_EQ(rules(us10Report), (std::set<std::string>{"team-movement", "outside-play-area"}));

    const CliRun openDune = run({"--json", "--target", "OpenDUNE", "--mission", "4", path});
    EXPECT_EQ(openDune.exitCode, 1) << "the unit is dropped at mission 4: an error";
    const nlohmann::json openDuneReport = nlohmann::json::parse(openDune.out);
    // The target is given as "OpenDUNE" but the report names it in lower case.
    EXPECT_EQ(openDuneReport["target"], "opendune");
    EXPECT_EQ(openDuneReport["mission"], 4);
    EXPECT_EQ(rules(openDuneReport), (std::set<std::string>{"team-line", "outside-play-area"}));

    const CliRun legacy = run({"--target", "dunelegacy", path});
    EXPECT_EQ(legacy.out.find("team-"), std::string::npos) << legacy.out;
    EXPECT_NE(legacy.out.find("Dune Legacy"), std::string::npos) << legacy.out;

    // A shipped file's name tells its mission.
    const CliRun named = run({"--json", "--target", "v107", work.write("SCENO013.INI", kScenario)});
    // This run passes no --mission, so the mission in the report comes from the file name alone.
    EXPECT_EQ(nlohmann::json::parse(named.out)["mission"], 5);
    EXPECT_EQ(named.exitCode, 1);

    // Each of these argument sets must be refused: a nonzero exit and a message on stderr.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--target", "dune2", path},
                                                  {"--mission", "10", path},
                                                  {"--fix", path},
                                                  {"--fix", "--json", "-o", (work.path() / "x.ini").string(), path}}) {
        const CliRun refused = run(wrong);
        EXPECT_NE(refused.exitCode, 0) << wrong[0];
        EXPECT_FALSE(refused.err.empty()) << wrong[0];
    }
}

TEST_F(CheckCommand, FixWritesTheScenarioWithOnlyTheFixedLinesChanged) {
    const std::string path = work.write("mine.ini", kScenario);
    const std::string output = (work.path() / "fixed.ini").string();
    const CliRun fixed = run({"--fix", "--target", "v107", "--mission", "6", "-o", output, path});
    EXPECT_EQ(fixed.exitCode, 0) << fixed.err;
    // The summary goes to stderr, while the scenario itself is written to the -o file.
    EXPECT_NE(fixed.err.find("1 fix made; 0 errors, 1 warning left (v1.07)"), std::string::npos) << fixed.err;
    std::ifstream file(output, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // Only ID000 changes, from cell 100 (row 1, column 36 on the 64-wide grid) to 1060 (row 16,
    // column 36). The team line, the line endings and every other byte stay as they were.
    EXPECT_EQ(text, "[Harkonnen]\r\nBrain=Human\r\nMaxUnit=20\r\n[BASIC]\r\nMapScale=1\r\n"
                    "[TEAMS]\r\n1=Harkonnen,Normal,Track,2,4\r\n"
                    "[UNITS]\r\nID000=Harkonnen,Tank,256,1060,64,Guard\r\nID001=Harkonnen,Tank,256,2000,64,Guard\r\n");
}

} // namespace
