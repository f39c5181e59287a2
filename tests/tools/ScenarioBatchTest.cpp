/*
 * Tests one command run over several scenarios: archive members chosen with pak: wildcards, files
 * chosen with file wildcards, or several names in a row. With -o naming a folder, each scenario
 * gets its own file, named after it with the command's extension. Without -o, the outputs are
 * printed one after another under "==> name <==" headers. The fixture keeps the demo data set in
 * data, which run passes through --data, and the scenarios in work. single gives the bytes a
 * command writes for one scenario alone, which each batch file is compared with.
 */
#include "fixtures/CliRun.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The demo data set, and a folder with two small scenario files and a text
// file beside them.
class ScenarioBatch : public ::testing::Test {
protected:
    ScenarioBatch() {
        DemoDataSet::write(data.path());
        work.write("a.ini", std::string("[MAP]\nSeed=7\n"));
        work.write("b.ini", std::string("[MAP]\nSeed=9\n"));
        // notes.txt is beside the scenarios so that *.ini must leave it out.
        work.write("notes.txt", std::string("no scenario"));
    }

    // Every run gets --data first, so pak: names resolve in the demo set.
    CliRun run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--data", data.path().string()});
        return runCli(HALVEX_CLI_PATH, arguments);
    }
    std::string in(const std::string& name) const { return (work.path() / name).string(); }
    // What the command writes for that one scenario alone.
    std::vector<uint8_t> single(std::vector<std::string> arguments, const std::string& scenario) {
        // single.out does not match *.ini, so writing it into work does not change what the file
        // wildcard finds.
        const std::string file = in("single.out");
        arguments.insert(arguments.end(), {scenario, "-o", file});
        const CliRun alone = run(arguments);
        EXPECT_EQ(alone.exitCode, 0) << alone.err;
        return readWholeFile(file);
    }

    TempDir data;
    TempDir work;
};

// directory_iterator gives no fixed order, so the names are sorted before comparison.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Each scenario's file in the folder is what the command writes for it alone,
// for archive wildcards (in any letter case) and file wildcards alike.
TEST_F(ScenarioBatch, WritesEachScenarioIntoTheFolder) {
    struct Case {
        std::vector<std::string> command;
        std::string pattern;
        std::vector<std::string> files;
        std::string firstScenario;
    };
    // Lower-case scen*.ini still matches the upper-case members. ? matches one character, so
    // SCENA00? leaves out SCENH001. Output names drop .INI and take the command's extension: .png
    // for render, .txt for map, .json for info --json.
    const std::vector<Case> cases = {
        {{"render", "--zoom", "2"},
         "pak:scen*.ini",
         {"SCENA001.png", "SCENA002.png", "SCENH001.png"},
         "pak:SCENA001.INI"},
        {{"map"}, "pak:SCENA00?.INI", {"SCENA001.txt", "SCENA002.txt"}, "pak:SCENA001.INI"},
        {{"info", "--json"}, in("*.ini"), {"a.json", "b.json"}, in("a.ini")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Each command writes into its own folder, so one case's files never appear in the next
        // case's listing.
        const fs::path folder = work.path() / "out" / c.command.front();
        std::vector<std::string> arguments = c.command;
        arguments.insert(arguments.end(), {c.pattern, "-o", folder.string()});
        const CliRun batch = run(arguments);
        ASSERT_EQ(batch.exitCode, 0) << batch.err;
        // A carriage return would mean a progress line; the test's standard error is not a
        // terminal.
        EXPECT_EQ(batch.err.find('\r'), std::string::npos) << "no progress line off a terminal";
        EXPECT_EQ(filesIn(folder), c.files);
        // Only the first file is compared with a single run of the same command and options.
        EXPECT_EQ(readWholeFile((folder / c.files.front()).string()), single(c.command, c.firstScenario));
    }
}

TEST_F(ScenarioBatch, PrintsSeveralScenariosInArgumentOrder) {
    // b.ini is named before a.ini, and its header must come first, so outputs follow the argument
    // order and not a sorted one.
    const CliRun printed = run({"map", "--types", in("b.ini"), in("a.ini")});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const size_t b = printed.out.find("==> " + in("b.ini") + " <==\n");
    const size_t a = printed.out.find("==> " + in("a.ini") + " <==\n");
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(b, a);
}

// A scenario that cannot be read is reported; the others are still done.
TEST_F(ScenarioBatch, OneFailureLeavesTheOthersDone) {
    const fs::path folder = work.path() / "out";
    // The missing file is in the middle; a.ini and b.ini are still written as a.txt and b.txt. The
    // error names the file, a count summarises the failures, and the exit code is 1.
    const CliRun batch = run({"info", in("a.ini"), in("missing.ini"), in("b.ini"), "-o", folder.string()});
    EXPECT_EQ(batch.exitCode, 1);
    EXPECT_NE(batch.err.find("missing.ini"), std::string::npos) << batch.err;
    EXPECT_NE(batch.err.find("1 of 3 scenarios failed"), std::string::npos) << batch.err;
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// a.ini has no human house, an error; the exit status tells it whichever
// scenario has it and however the problems are written.
TEST_F(ScenarioBatch, CheckFailsWhenAnyScenarioHasAnError) {
    // sound.ini has a house with Brain=Human, so checking it alone exits 0.
    work.write("sound.ini", std::string("[Harkonnen]\nBrain=Human\nMaxUnit=20\n"));
    EXPECT_EQ(run({"check", in("sound.ini")}).exitCode, 0);

    const CliRun printed = run({"check", in("sound.ini"), in("a.ini")});
    EXPECT_EQ(printed.exitCode, 1) << printed.err;
    const size_t sound = printed.out.find("==> " + in("sound.ini") + " <==\n");
    // The error line comes right after a.ini's header, and a.ini is placed after sound.ini, so one
    // scenario's error fails the whole run.
    const size_t a = printed.out.find("==> " + in("a.ini") + " <==\nerror human-house: ");
    ASSERT_NE(sound, std::string::npos) << printed.out;
    ASSERT_NE(a, std::string::npos) << printed.out;
    EXPECT_LT(sound, a);

    const fs::path folder = work.path() / "problems";
    // With --json and -o, each scenario gets its own file, even sound.json with an empty problem
    // list, and the exit status is still 1.
    const CliRun written = run({"check", "--json", in("a.ini"), in("sound.ini"), "-o", folder.string()});
    EXPECT_EQ(written.exitCode, 1) << written.err;
    ASSERT_EQ(filesIn(folder), (std::vector<std::string>{"a.json", "sound.json"}));
    const nlohmann::json problems = nlohmann::json::parse(readWholeFile((folder / "a.json").string()));
    ASSERT_EQ(problems.at("problems").size(), 1u);
    EXPECT_EQ(problems["problems"][0]["rule"], "human-house");
    EXPECT_EQ(problems["problems"][0]["severity"], "error");
    EXPECT_TRUE(nlohmann::json::parse(readWholeFile((folder / "sound.json").string())).at("problems").empty());
}

TEST_F(ScenarioBatch, RefusesWhatItCannotShareOut) {
    fs::create_directory(work.path() / "other");
    work.write("other/a.ini", std::string("[MAP]\nSeed=3\n"));
    const std::string folder = (work.path() / "out").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Two files with the same base name would write the same output. Patterns that match nothing
    // are refused, as is a wildcard outside the last path part.
    const std::vector<Case> cases = {
        {{"map", in("a.ini"), in("other/a.ini"), "-o", folder}, "two scenarios would both be written to a.txt"},
        {{"map", "pak:NOPE*.INI", "-o", folder}, "no member of the game's archives matches"},
        {{"map", in("*.scn"), "-o", folder}, "no file matches"},
        {{"map", in("*/a.ini"), "-o", folder}, "wildcards are taken only in the last part"},
    };
    for (const Case& c : cases) {
        const CliRun refused = run(c.arguments);
        EXPECT_EQ(refused.exitCode, 1) << c.message;
        EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
    }
    // No case may create the output folder, so every refusal happens before anything is written.
    EXPECT_FALSE(fs::exists(folder));
}
