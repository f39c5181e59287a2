/*
 * Tests the play command. The command builds a folder under the cache directory with the game's
 * files and the scenario in a mission slot, then starts DOSBox on a configuration written into
 * that folder. The fixture writes the demo data set plus empty archives for the rest of the game,
 * and a shell script at fake/dosbox that records each argument it receives on its own line. run
 * puts --data and play in front of the arguments and sets XDG_CACHE_HOME and PATH, which keeps the
 * cache and the search for DOSBox inside the temporary folder.
 */
#include "fixtures/CliRun.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/GameFileBuilder.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string text(const fs::path& path) {
    std::vector<uint8_t> bytes = readWholeFile(path.string());
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> lines(const std::string& output) {
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        found.push_back(line);
    return found;
}

// The made-up data set completed into a whole game (its other archives hold
// nothing the test needs), a cache folder and a DOSBox that records its arguments.
class PlayCommand : public ::testing::Test {
protected:
    // The demo set alone lacks the game's other files. Empty archives and a DUNE.CFG complete the
    // folder so the play command's check for a complete game passes.
    PlayCommand() {
        DemoDataSet::write(game);
        for (const char* name : {"MENTAT.PAK", "VOC.PAK", "MERC.PAK", "ATRE.PAK", "HARK.PAK", "ORDOS.PAK", "SOUND.PAK",
                                 "INTRO.PAK", "INTROVOC.PAK", "FINALE.PAK"})
            dir.write(std::string("game/") + name, GameFileBuilder::pak({}));
        dir.write("game/DUNE.CFG", std::string("cfg"));
        // bin is created empty, so the default PATH finds no dosbox until a test moves one there.
        fs::create_directories(dir.path() / "bin");
        // owner_all makes the script executable. It writes one line per argument into the record
        // file, which the tests read to see how DOSBox was started.
        fs::permissions(dir.write("fake/dosbox", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                                     (dir.path() / "record").string() + "'\n"),
                        fs::perms::owner_all);
    }

    // An empty path means PATH holds only the empty bin folder.
    CliRun run(std::vector<std::string> arguments, const std::string& path = "") {
        arguments.insert(arguments.begin(), {"--data", game.string(), "play"});
        return runCliWithEnvironment(HALVEX_CLI_PATH, arguments,
                                     {{"XDG_CACHE_HOME", (dir.path() / "cache").string()},
                                      {"PATH", path.empty() ? (dir.path() / "bin").string() : path}});
    }

    TempDir dir;
    fs::path game = dir.path() / "game";
    // The folder the command is expected to prepare, under XDG_CACHE_HOME.
    fs::path play = dir.path() / "cache" / "halvex" / "play";
};

} // namespace

TEST_F(PlayCommand, DryRunWritesTheScenarioIntoTheSlotAndPrintsTheFolderAndCommand) {
    // Convert's output for the same scenario is what the slot file must hold.
    const CliRun converted =
        runCli(HALVEX_CLI_PATH, {"--data", game.string(), "convert", "pak:SCENA001.INI", "-o", "-"});
    const struct {
        std::vector<std::string> arguments;
        std::string slot;
        int mission;
    } cases[] = {
        {{"pak:SCENA001.INI"}, "SCENA001.INI", 1},
        {{"pak:SCENH001.INI"}, "SCENH001.INI", 1},
        {{"pak:SCENA001.INI", "--house", "o", "--mission", "3"}, "SCENO005.INI", 3},
        {{"pak:SCENA001.INI", "--house", "Harkonnen", "--mission", "9"}, "SCENH022.INI", 9},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--dry-run");
        const CliRun dry = run(arguments);
        ASSERT_EQ(dry.exitCode, 0) << dry.err;
        const std::vector<std::string> out = lines(dry.out);
        ASSERT_EQ(out.size(), 3u) << dry.out;
        EXPECT_EQ(out[0], play.string());
        // With no DOSBox on PATH, the dry run still prints the command with a bare "dosbox".
        EXPECT_EQ(out[1], "dosbox -conf " + (play / "halvex-dosbox.conf").string()) << "no DOSBox on this PATH";
        EXPECT_NE(out[2].find(c.slot + " as mission " + std::to_string(c.mission)), std::string::npos) << out[2];
        EXPECT_NE(out[2].find("not the file number, sets the tech level"), std::string::npos);
        // Game archives are linked into the folder, but DUNE.CFG is a real file.
        EXPECT_TRUE(fs::is_symlink(play / "MENTAT.PAK"));
        EXPECT_FALSE(fs::is_symlink(play / "DUNE.CFG"));
        if (c.arguments[0] == "pak:SCENA001.INI") {
            EXPECT_EQ(text(play / c.slot), converted.out) << "saved as convert saves it";
        }
        // SCENA001.INI exists only in runs that use that slot, so a slot left by an earlier case
        // is gone after the next run.
        EXPECT_EQ(fs::exists(play / "SCENA001.INI"), c.slot == "SCENA001.INI") << "only this run's slot";
    }
}

TEST_F(PlayCommand, StartsDosboxOnTheConfiguration) {
    const CliRun started = run({"pak:SCENA001.INI", "--wait", "--dosbox", (dir.path() / "fake" / "dosbox").string()});
    ASSERT_EQ(started.exitCode, 0) << started.err;
    // The script recorded exactly two arguments: -conf and the configuration's path.
    EXPECT_EQ(text(dir.path() / "record"), "-conf\n" + (play / "halvex-dosbox.conf").string() + "\n");
    EXPECT_NE(started.out.find("SCENA001.INI as mission 1"), std::string::npos);

    // Moving the script into bin puts it on PATH, so the next run must find DOSBox without
    // --dosbox.
    fs::rename(dir.path() / "fake" / "dosbox", dir.path() / "bin" / "dosbox");
    fs::remove(dir.path() / "record");
    const CliRun found = run({"pak:SCENA001.INI", "--wait"});
    ASSERT_EQ(found.exitCode, 0) << found.err;
    EXPECT_TRUE(fs::exists(dir.path() / "record")) << "dosbox found on PATH";
}

// Each refusal must exit 1 with one line and create no cache folder. noHuman is a scenario whose
// only house has Brain=CPU. The first case has no dry run and no DOSBox on PATH. The bin folder
// given with --game holds none of the game's files.
TEST_F(PlayCommand, RefusesWithoutWritingAnything) {
    const std::string noHuman = dir.write("cpu.ini", std::string("[BASIC]\r\nMapScale=0\r\n[MAP]\r\nSeed=1\r\n"
                                                                 "[Atreides]\r\nBrain=CPU\r\nMaxUnit=25\r\n"));
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"pak:SCENA001.INI"}, "DOSBox is not installed: install the package dosbox (or name another with --dosbox)"},
        {{"pak:SCENA001.INI", "--dosbox", "/no/dosbox"}, "cannot find the program /no/dosbox given with --dosbox"},
        {{"pak:SCENA001.INI", "--house", "Fremen", "--dry-run"},
         "the game has scenarios only for the Harkonnen, Atreides and Ordos, not for house F; name one of them with --house"},
        {{"pak:SCENA001.INI", "--house", "Q", "--dry-run"},
         "the game has no house Q; name one of Harkonnen, Atreides or Ordos, or H, A or O"},
        {{noHuman, "--dry-run"}, "the scenario has no house with Brain=Human; name the house to play with --house"},
        {{"pak:SCENA001.INI", "--dry-run", "--game", (dir.path() / "bin").string()},
         "the game folder " + (dir.path() / "bin").string() + " lacks DUNE2.EXE, DUNE.PAK, ENGLISH.PAK, "
         "SCENARIO.PAK, MENTAT.PAK, VOC.PAK, MERC.PAK, ATRE.PAK, HARK.PAK, ORDOS.PAK, SOUND.PAK, INTRO.PAK, "
         "INTROVOC.PAK, FINALE.PAK: a play test needs every file of the complete game, not only the four the editor reads"},
    };
    for (const auto& c : cases) {
        const CliRun refused = run(c.arguments);
        EXPECT_EQ(refused.exitCode, 1) << c.err;
        EXPECT_EQ(refused.err, "halvex-cli: " + c.err + "\n");
        EXPECT_FALSE(fs::exists(dir.path() / "cache")) << c.err;
    }
}
