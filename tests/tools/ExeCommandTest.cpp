/*
 * Runs the command-line tool as a separate process and checks what its exe and shapes commands
 * print, their error lines and their exit codes. Tests on a made-up folder built with TempDir and
 * GameFolderBuilder always run. Tests that need the real game read its folder from
 * HALVEX_GAME_DATA and skip when that variable is unset. Output rows are tab-separated, and the
 * first field names the kind of row, which countLines uses to count each table.
 */
#include "fixtures/CliRun.h"
#include "fixtures/GameFolderBuilder.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// How many output lines start with `kind` and a tab.
int countLines(const std::string& text, const std::string& kind) {
    // rfind with a start of 0 can only match at position 0, so this is a prefix test. The tab must
    // follow the kind directly: "unit\t3" counts for "unit", while a line starting "unitType\t"
    // does not.
    std::istringstream in(text);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kind + "\t", 0) == 0) ++count;
    return count;
}

} // namespace

// An empty folder has no executable to read, so loading fails before anything reaches standard
// output, and the whole error is one line on standard error.
TEST(ExeCommand, FolderThatCannotBeLoadedGivesOneLineAndFails) {
    TempDir empty;
    CliRun run = runCli(HALVEX_CLI_PATH, {"--data", empty.path().string(), "exe"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "halvex-cli: Dune2.Exe not found in data directory!\n");
}

TEST(ExeCommand, ListsTheUsReleaseTables) {
    const char* dir = std::getenv("HALVEX_GAME_DATA");
    if (!dir) GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    CliRun run = runCli(HALVEX_CLI_PATH, {"--data", dir, "exe"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // rfind at position 0 returns 0 only when the output begins with the build row, so the build
    // must be printed first.
    EXPECT_EQ(run.out.rfind("build\tUS 1.0\n", 0), 0u);
    EXPECT_EQ(countLines(run.out, "unit"), 27);
    EXPECT_EQ(countLines(run.out, "structure"), 19);
    EXPECT_EQ(countLines(run.out, "house"), 6);
    EXPECT_EQ(countLines(run.out, "action"), 14);
    EXPECT_EQ(countLines(run.out, "movement"), 6);
    EXPECT_EQ(countLines(run.out, "teamAction"), 5);
    EXPECT_EQ(countLines(run.out, "mapScale"), 3);
    // Checks one row's exact form: kind, index and name, joined by tabs and ended by a newline.
    EXPECT_NE(run.out.find("action\t4\tArea Guard\n"), std::string::npos);
}

TEST(ExeCommand, ShapesListsNumberFileFrameAndSize) {
    TempDir dir;
    // The builder's argument and the removed shape file are passed as they stand; the expected
    // listing below is what the command must print for this folder.
    GameFolderBuilder builder(3);
    builder.withoutShapeFile("BTTN.ENG");
    CliRun run = runCli(HALVEX_CLI_PATH, {"--data", builder.write(dir), "shapes"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Numbers run on across files. MOUSE.SHP's frames 0 and 1 take numbers 0 and 1, so
    // SHAPES.SHP's frame 0 is number 2.
    EXPECT_EQ(run.out.rfind("0\tMOUSE.SHP\t0\t16x16\n1\tMOUSE.SHP\t1\t8x8\n2\tSHAPES.SHP\t0\t16x16\n3\tSHAPES.SHP\t1\t32x24\n", 0),
              0u)
        << run.out;
    // The leading newline anchors the row at a line start, so a row numbered 110 cannot satisfy a
    // search for row 10.
    EXPECT_NE(run.out.find("\n10\tCHOAM.ENG\t0\t40x20\n"), std::string::npos) << run.out;
}

TEST(ExeCommand, ShapesOfAFolderWithoutItsEnglishArchiveFails) {
    TempDir dir;
    std::string folder = GameFolderBuilder().write(dir);
    // Removing only ENGLISH.PAK from an otherwise complete folder makes the failure come from that
    // one archive.
    std::filesystem::remove(folder + "/ENGLISH.PAK");
    CliRun run = runCli(HALVEX_CLI_PATH, {"--data", folder, "shapes"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.err, "halvex-cli: Loading PAKs' failed: ENGLISH.PAK is missing in the data directory.\n");
}

TEST(ExeCommand, ShapesOfTheUsRelease) {
    const char* dir = std::getenv("HALVEX_GAME_DATA");
    if (!dir) GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    CliRun run = runCli(HALVEX_CLI_PATH, {"--data", dir, "shapes"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\n110\tUNITS2.SHP\t0\t16x16\n"), std::string::npos);
}
