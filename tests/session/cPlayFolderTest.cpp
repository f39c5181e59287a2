/*
 * Checks cPlayFolder, which prepares a separate play folder for running the game on an edited
 * scenario. The game's files are linked in, files the game writes are copied, and the scenario is
 * written under its slot name. A configuration file mounts the folder as drive c and starts the
 * game's executable. The Game fixture builds a made-up complete game folder. The tests check that
 * the game folder is never written, that nothing is written when files are missing or the folders
 * overlap, where the play folder lies by default, and which mission a slot plays.
 */
#include "fixtures/GameFileBuilder.h"
#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "session/cPlayFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {
// Every file of a complete game; missingGameFiles reports whichever of these is absent.
const std::vector<std::string> kGameFiles = {
    "DUNE2.EXE", "DUNE.PAK", "ENGLISH.PAK", "SCENARIO.PAK", "MENTAT.PAK", "VOC.PAK",      "MERC.PAK",
    "ATRE.PAK",  "HARK.PAK", "ORDOS.PAK",   "SOUND.PAK",    "INTRO.PAK",  "INTROVOC.PAK", "FINALE.PAK",
};

std::string text(const fs::path& path) {
    std::vector<uint8_t> bytes = readWholeFile(path.string());
    return std::string(bytes.begin(), bytes.end());
}

// Every file below the folder with its bytes, links followed.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        files[fs::relative(item.path(), folder).string()] = item.is_regular_file() ? text(item.path()) : "(folder)";
    return files;
}

// A complete game of made-up files, the way a user's copy is laid out
// (names in mixed case, the game's options and a saved game beside them).
struct Game {
    TempDir dir;
    fs::path folder = dir.path() / "game";
    fs::path play = dir.path() / "cache" / "halvex" / "play";

    Game() {
        for (const std::string& name : kGameFiles)
            dir.write("game/" + (name == "VOC.PAK" ? std::string("voc.pak") : name), GameFileBuilder::pak({{name, {1}}}));
        // The options file is read-only in the game folder, while its copy in the play folder must
        // be writable.
        fs::permissions(dir.write("game/DUNE.CFG", std::string("config")), fs::perms::owner_read);
        dir.write("game/_SAVE000.DAT", std::string("saved"));
        // A loose scenario of the user's own under the same name in lower case; the play folder
        // must not carry it beside the scenario being tested.
        dir.write("game/scena001.ini", std::string("the user's own loose scenario"));
    }
    cPlayFolder playFolder() const { return cPlayFolder(folder, play); }
};

// Returns the failure message, checking that it comes from the "play" location, or "(prepared)"
// when prepare throws nothing.
std::string failureOf(const cPlayFolder& folder) {
    try {
        folder.prepare(*cScenarioFileName::parse("SCENA001.INI"), "[BASIC]");
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.location, "play");
        return e.message;
    }
    return "(prepared)";
}
} // namespace

TEST(cPlayFolder, LinksTheGamesDataCopiesWhatTheGameWritesAndAddsTheScenario) {
    Game game;
    const auto before = snapshot(game.folder);
    fs::create_directories(game.play);
    // A file left by an earlier run; prepare makes the folder anew, so it has to be gone
    // afterwards.
    std::ofstream(game.play / "SCENH005.INI") << "from an earlier run";
    game.playFolder().prepare(*cScenarioFileName::parse("SCENA001.INI"), "[BASIC]\r\nSeed=1\r\n");

    for (const std::string& name : kGameFiles) {
        const fs::path file = game.play / (name == "VOC.PAK" ? "voc.pak" : name);
        EXPECT_TRUE(fs::is_symlink(file)) << name;
        EXPECT_TRUE(fs::equivalent(file, game.folder / file.filename())) << name;
    }
    for (const char* copied : {"DUNE.CFG", "_SAVE000.DAT"}) {
        EXPECT_FALSE(fs::is_symlink(game.play / copied)) << copied;
        // The copies are writable, and writing to them leaves the game folder as its snapshot
        // shows.
        EXPECT_NE(fs::status(game.play / copied).permissions() & fs::perms::owner_write, fs::perms::none) << copied;
        std::ofstream(game.play / copied) << "written by the game";
    }
    EXPECT_EQ(text(game.play / "SCENA001.INI"), "[BASIC]\r\nSeed=1\r\n");
    EXPECT_FALSE(fs::exists(game.play / "scena001.ini")) << "the game would see two files of one name";
    EXPECT_FALSE(fs::exists(game.play / "SCENH005.INI")) << "made anew on each run";
    EXPECT_EQ(text(game.play / cPlayFolder::configName),
              "# A play test made by Halvex; the folder is made anew on each run.\n[autoexec]\nmount c \"" +
                  game.play.string() + "\"\nc:\nDUNE2.EXE\nexit\n");
    // Only the owner may read, write or enter the play folder.
    EXPECT_EQ(fs::status(game.play).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(snapshot(game.folder), before) << "the game folder is never written";
    EXPECT_EQ(game.playFolder().command("/usr/bin/dosbox"),
              (std::vector<std::string>{"/usr/bin/dosbox", "-conf", (game.play / cPlayFolder::configName).string()}));
}

TEST(cPlayFolder, NothingIsWrittenWhenTheGameIsIncompleteOrTheFoldersOverlap) {
    Game game;
    fs::remove(game.folder / "voc.pak");
    fs::remove(game.folder / "MENTAT.PAK");
    // Missing files are named in the list's upper case, even voc.pak, and come sorted.
    EXPECT_EQ(game.playFolder().missingGameFiles(), (std::vector<std::string>{"MENTAT.PAK", "VOC.PAK"}));
    EXPECT_EQ(failureOf(game.playFolder()),
              "the game folder " + game.folder.string() +
                  " lacks MENTAT.PAK, VOC.PAK: a play test needs every file of the complete game, not only the four "
                  "the editor reads");
    EXPECT_FALSE(fs::exists(game.play));

    Game overlapping;
    const auto before = snapshot(overlapping.folder);
    // A play folder equal to the game folder, inside it, or containing it is refused, and the game
    // folder stays unchanged each time.
    for (const fs::path& play : {overlapping.folder, overlapping.folder / "play", overlapping.dir.path()}) {
        EXPECT_NE(failureOf(cPlayFolder(overlapping.folder, play)).find("must lie apart"), std::string::npos) << play;
        EXPECT_EQ(snapshot(overlapping.folder), before);
    }
    fs::create_directories(overlapping.dir.path() / "cache");
    // A link to the game folder is refused as well, so preparing never empties the game through
    // the link.
    fs::create_directory_symlink(overlapping.folder, overlapping.dir.path() / "cache" / "linked");
    EXPECT_NE(failureOf(cPlayFolder(overlapping.folder, overlapping.dir.path() / "cache" / "linked")).find("must lie apart"),
              std::string::npos);
    EXPECT_EQ(snapshot(overlapping.folder), before) << "a play folder that is a link to the game is not emptied";

    // A quote and a newline in the path would break the mount line of the configuration, so the
    // path is refused.
    EXPECT_NE(failureOf(cPlayFolder(overlapping.folder, overlapping.dir.path() / "a\"\nmount d /")).find("quote"),
              std::string::npos);
    // A game folder that does not exist fails before the play folder is made.
    EXPECT_NE(failureOf(cPlayFolder(overlapping.dir.path() / "none", overlapping.play)).find("is not a folder"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(overlapping.play));
}

TEST(cPlayFolder, LiesUnderTheUsersCacheFolder) {
    // An absolute cache path is used as it is; a null or relative one falls back to .cache under
    // the home folder, and with neither given it throws.
    EXPECT_EQ(cPlayFolder::defaultLocation("/x/cache", "/home/u"), fs::path("/x/cache/halvex/play"));
    EXPECT_EQ(cPlayFolder::defaultLocation(nullptr, "/home/u"), fs::path("/home/u/.cache/halvex/play"));
    EXPECT_EQ(cPlayFolder::defaultLocation("relative", "/home/u"), fs::path("/home/u/.cache/halvex/play"))
        << "a relative XDG_CACHE_HOME is to be ignored";
    EXPECT_THROW(cPlayFolder::defaultLocation(nullptr, nullptr), formats::Exception);
    EXPECT_THROW(cPlayFolder::defaultLocation("", ""), formats::Exception);
}

TEST(cPlayFolder, ExplainsWhichMissionPlaysTheSlot) {
    // The mission counter, not the file number, decides the tech level: SCENA001.INI plays as
    // mission 1, and SCENO005.INI as mission 3.
    EXPECT_EQ(cPlayFolder::slotExplanation(*cScenarioFileName::parse("SCENA001.INI")),
              "The game plays SCENA001.INI as mission 1 (a new game's first); the mission counter, not the file "
              "number, sets the tech level, so it plays with mission 1's.");
    EXPECT_EQ(cPlayFolder::slotExplanation(*cScenarioFileName::parse("SCENO005.INI")),
              "The game plays SCENO005.INI as mission 3; the mission counter, not the file number, sets the tech "
              "level, so it plays with mission 3's.");
}
