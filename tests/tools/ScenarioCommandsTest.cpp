/*
 * Runs the command-line program as a separate process against a demo data folder and checks its
 * commands by exit code, standard output and error text. The fixture writes the demo data into one
 * temporary folder for each test and puts the --data option naming that folder in front of every
 * argument list. Files a test makes itself go into a second temporary folder. Map output is parsed
 * into rows of numbers, so its shape can be checked without fixing its values.
 */
#include "fixtures/CliRun.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

class ScenarioCommands : public ::testing::Test {
protected:
    ScenarioCommands() { DemoDataSet::write(data.path()); }

    // The two arguments go in front, so the options and file names a test passes keep their own
    // order after them.
    CliRun run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--data", data.path().string()});
        return runCli(HALVEX_CLI_PATH, arguments);
    }

    // Filled once by the constructor; tests write their own files into work, so they never mix
    // with the data.
    TempDir data;
    TempDir work;
};

// 64 lines of 64 decimal numbers.
std::vector<std::vector<int>> grid(const std::string& text) {
    // Splits on newlines, then reads whitespace-separated integers until extraction fails. A blank
    // line gives an empty row, and a non-numeric token ends its row early; expectGrid reports
    // either as a wrong width.
    std::vector<std::vector<int>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream numbers(line);
        rows.emplace_back();
        for (int n; numbers >> n;)
            rows.back().push_back(n);
    }
    return rows;
}

void expectGrid(const CliRun& run) {
    // ASSERT here returns from this helper only, so the calling test goes on with its later checks
    // after a failed command.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = grid(run.out);
    ASSERT_EQ(rows.size(), 64u);
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 64u);
}

TEST_F(ScenarioCommands, MapPrintsTilesOrTypesOfEveryCell) {
    const CliRun tiles = run({"map", std::string("pak:") + DemoDataSet::scenarioNames[0]});
    expectGrid(tiles);
    const CliRun types = run({"map", "--types", std::string("pak:") + DemoDataSet::scenarioNames[0]});
    expectGrid(types);
    EXPECT_NE(tiles.out, types.out);
    // 40000 does not fit in a signed 16-bit value: 40000 − 65536 = −25536. Equal maps for the two
    // seeds show the seed is taken modulo 65536.
    const CliRun seeded = run({"map", "--seed", "40000"});
    expectGrid(seeded);
    EXPECT_EQ(seeded.out, run({"map", "--seed", "-25536"}).out);
}

TEST_F(ScenarioCommands, SameScenarioFromDiskArchiveAndConvertedFile) {
    const std::string name = DemoDataSet::scenarioNames[0];
    // The same scenario text as the archive member, written as a plain file.
    const std::string path = work.write(name, DemoDataSet::scenarioText(name));
    const CliRun fromPak = run({"map", "pak:" + name});
    EXPECT_EQ(run({"map", path}).out, fromPak.out);
    // The work folder exists, so this conversion can succeed; the failure test below uses a folder
    // that is never made.
    const std::string converted = (work.path() / "OUT.INI").string();
    const CliRun convert = run({"convert", "pak:" + name, "-o", converted});
    ASSERT_EQ(convert.exitCode, 0) << convert.err;
    EXPECT_EQ(run({"map", converted}).out, fromPak.out);
}

TEST_F(ScenarioCommands, InfoGivesEveryValueAndTheWarnings) {
    const std::string path = work.write("W.INI", std::string("[MAP]\r\nSeed=5\r\n[UNITS]\r\nID1=Nobody,Tank,256,10,64,Guard\r\n"));
    const CliRun info = run({"info", "--json", path});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    const nlohmann::json model = nlohmann::json::parse(info.out);
    EXPECT_EQ(model["map"]["seed"], 5);
    // Six houses are reported although the file names none of them.
    EXPECT_EQ(model["houses"].size(), 6u);
    ASSERT_EQ(model["warnings"].size(), 1u);
    EXPECT_EQ(model["warnings"][0]["section"], "UNITS");
    EXPECT_EQ(model["warnings"][0]["key"], "ID1");
    EXPECT_EQ(model["warnings"][0]["line"], 4);
    const CliRun text = run({"info", path});
    // The plain text form prints the same values as dotted paths with a colon.
    EXPECT_NE(text.out.find("map.seed: 5\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("warnings[0].message: house \"Nobody\" matches no house; not loaded"), std::string::npos);
}

TEST_F(ScenarioCommands, FailuresExitNonZeroWithTheReason) {
    const CliRun missing = run({"map", "pak:NOSUCH.INI"});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("no game archive holds \"NOSUCH.INI\""), std::string::npos) << missing.err;
    const CliRun noFile = run({"info", (work.path() / "none.ini").string()});
    EXPECT_NE(noFile.exitCode, 0);
    EXPECT_NE(noFile.err.find("none.ini"), std::string::npos) << noFile.err;
    // The folder "missing" is never created, so the save into it has to fail.
    const std::string target = (work.path() / "missing" / "OUT.INI").string();
    const CliRun convert = run({"convert", std::string("pak:") + DemoDataSet::scenarioNames[0], "-o", target});
    EXPECT_NE(convert.exitCode, 0);
    EXPECT_NE(convert.err.find("cannot save"), std::string::npos) << convert.err;
    // Checked on the archive lookup failure only.
    EXPECT_EQ(missing.err.find("cScenarioLoader"), std::string::npos) << "no reader's name: " << missing.err;
}

// An empty output name is an error for every command, never the standard output.
TEST_F(ScenarioCommands, EmptyOutputNameIsRefusedEverywhere) {
    // Each command gets -o followed by an empty string as its own argument.
    const std::string scenario = std::string("pak:") + DemoDataSet::scenarioNames[0];
    const std::vector<std::vector<std::string>> commands = {
        {"convert", scenario, "-o", ""}, {"render", scenario, "-o", ""}, {"map", scenario, "-o", ""},
        {"info", scenario, "-o", ""},    {"check", scenario, "-o", ""}};
    for (const std::vector<std::string>& command : commands) {
        const CliRun result = run(command);
        EXPECT_NE(result.exitCode, 0) << command[0];
        // Nothing may reach standard output either, since an empty name must not fall back to it.
        EXPECT_TRUE(result.out.empty()) << command[0];
        EXPECT_NE(result.err.find("an empty name names no file"), std::string::npos) << command[0] << ": " << result.err;
    }
}

} // namespace
