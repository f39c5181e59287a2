#include "fixtures/CliRun.h"
#include "fixtures/GameFileBuilder.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
using Bytes = GameFileBuilder::Bytes;

Bytes binary() {
    Bytes bytes;
    for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<uint8_t>(i * 7));
    return bytes;
}

struct Archive {
    TempDir dir;
    std::string path = dir.write("TEST.PAK", GameFileBuilder::pak({{"SCENA001.INI", Bytes{'[', 'B', ']'}},
                                                                    {"EMPTY", {}},
                                                                    {"Data.Bin", binary()}}));
};
} // namespace

TEST(PakCommand, ListsMembersInDirectoryOrder) {
    Archive archive;
    CliRun run = runCli(HALVEX_CLI_PATH, {"pak", "list", archive.path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "scena001.ini\t3\nempty\t0\ndata.bin\t300\n");
    EXPECT_EQ(run.err, "");
}

TEST(PakCommand, ExtractsExactBytesToAFileOrTheStandardOutput) {
    Archive archive;
    std::string out = (archive.dir.path() / "out.bin").string();
    CliRun toFile = runCli(HALVEX_CLI_PATH, {"pak", "extract", archive.path, "DATA.BIN", "-o", out});
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(readWholeFile(out), binary());
    CliRun toStdout = runCli(HALVEX_CLI_PATH, {"pak", "extract", archive.path, "scena001.ini"});
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out, "[B]");
    CliRun dash = runCli(HALVEX_CLI_PATH, {"pak", "extract", archive.path, "scena001.ini", "-o", "-"});
    EXPECT_EQ(dash.exitCode, 0);
    EXPECT_EQ(dash.out, "[B]") << "- names the standard output, not a file";
    CliRun empty = runCli(HALVEX_CLI_PATH, {"pak", "extract", archive.path, "EMPTY"});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, "");
}

TEST(PakCommand, FailuresGiveOneLineAndAnExitCode) {
    Archive archive;
    Bytes outside = GameFileBuilder::pak({{"A", Bytes{1, 2}}, {"B", Bytes{3}}});
    outside[0] = 0xF0; // member A now starts past the end
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
        std::string out;
    };
    const Case cases[] = {
        {{"pak", "list", (archive.dir.path() / "none.pak").string()},
         "halvex-cli: cannot read " + (archive.dir.path() / "none.pak").string() + ": File not found!\n", ""},
        {{"pak", "list", archive.dir.path().string()},
         "halvex-cli: cannot read " + archive.dir.path().string() + ": \"" + archive.dir.path().string() +
             "\" is a folder, not a file\n",
         ""},
        {{"pak", "list", archive.dir.write("cut.pak", Bytes{9, 0, 0, 0, 'A'})},
         "halvex-cli: PakFile: The directory is truncated: the name at byte 4 has no terminating NUL.\n", ""},
        {{"pak", "list", archive.dir.write("outside.pak", outside)},
         "halvex-cli: PakFile: Member a claims bytes 240 to 17, which do not lie inside the archive (19 bytes).\n",
         "b\t1\n"},
        {{"pak", "extract", archive.path, "NONE.INI"}, "halvex-cli: " + archive.path + " has no member named NONE.INI\n", ""},
        {{"pak", "extract", archive.path, "DATA.BIN", "-o", (archive.dir.path() / "no" / "x").string()},
         "halvex-cli: save: cannot save \"" + (archive.dir.path() / "no" / "x").string() +
             "\": cannot create a temporary file in " + (archive.dir.path() / "no").string() +
             " (No such file or directory)\n",
         ""},
    };
    for (const Case& c : cases) {
        CliRun run = runCli(HALVEX_CLI_PATH, c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(PakCommand, ExtractsTheRealFirstScenario) {
    const char* dir = std::getenv("HALVEX_GAME_DATA");
    if (!dir) GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    std::string pak = std::string(dir) + "/SCENARIO.PAK";
    CliRun list = runCli(HALVEX_CLI_PATH, {"pak", "list", pak});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    size_t at = list.out.find("scena001.ini\t");
    ASSERT_NE(at, std::string::npos);
    size_t listedSize = std::stoul(list.out.substr(at + 13));
    CliRun extract = runCli(HALVEX_CLI_PATH, {"pak", "extract", pak, "SCENA001.INI"});
    ASSERT_EQ(extract.exitCode, 0);
    EXPECT_EQ(extract.out.size(), listedSize);
    EXPECT_NE(extract.out.find("[BASIC]"), std::string::npos);
}
