/*
 * Tests the pak subcommands (list, extract, create, replace, add and remove) by running the tool
 * and comparing exact output, error lines and written bytes. Archive builds a three-member archive
 * in a temporary folder: a three-byte INI, an empty member and 300 bytes from binary(). Listings
 * show lower-case names with sizes, while membersOf reads written archives back through PakFile to
 * see names as stored. A failing command must print one "halvex-cli:" line and exit 1, and a
 * failed rewrite must leave no output file. Tests on the real SCENARIO.PAK run only when
 * HALVEX_GAME_DATA is set.
 */
#include "fixtures/CliRun.h"
#include "fixtures/GameFileBuilder.h"
#include "fixtures/TempDir.h"
#include "formats/PakFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {
using Bytes = GameFileBuilder::Bytes;

// The value i * 7 wraps at 256: i = 37 gives 259, stored as 3. Because 7 and 256 share no factor,
// the first 256 entries take every byte value once, including 0 and 255, so extraction must copy
// NUL and high bytes exactly.
Bytes binary() {
    Bytes bytes;
    for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<uint8_t>(i * 7));
    return bytes;
}

// dir is declared before path, so it already exists when path's initializer writes the archive
// into it. The stored names mix cases (SCENA001.INI, EMPTY, Data.Bin) so lookups and listings can
// be checked for case handling.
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
    // The listing keeps the directory's order but prints each name in lower case, whatever case it
    // is stored in, followed by its size in bytes.
    EXPECT_EQ(run.out, "scena001.ini\t3\nempty\t0\ndata.bin\t300\n");
    EXPECT_EQ(run.err, "");
}

TEST(PakCommand, ExtractsExactBytesToAFileOrTheStandardOutput) {
    Archive archive;
    std::string out = (archive.dir.path() / "out.bin").string();
    // DATA.BIN finds the member stored as Data.Bin, so extraction matches names regardless of
    // case.
    CliRun toFile = runCli(HALVEX_CLI_PATH, {"pak", "extract", archive.path, "DATA.BIN", "-o", out});
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(readWholeFile(out), binary());
    CliRun toStdout = runCli(HALVEX_CLI_PATH, {"pak", "extract", archive.path, "scena001.ini"});
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out, "[B]");
    CliRun dash = runCli(HALVEX_CLI_PATH, {"pak", "extract", archive.path, "scena001.ini", "-o", "-"});
    EXPECT_EQ(dash.exitCode, 0);
    EXPECT_EQ(dash.out, "[B]") << "- names the standard output, not a file";
    // An empty member extracts to no bytes and still succeeds.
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
    // Every case must fail with exit 1 and exactly this error text. Only the damaged-offset case
    // prints anything: member b is listed before the error about a, so valid members are reported
    // ahead of the failure.
    const Case cases[] = {
        {{"pak", "list", (archive.dir.path() / "none.pak").string()},
         "halvex-cli: cannot read " + (archive.dir.path() / "none.pak").string() + ": File not found!\n", ""},
        {{"pak", "list", archive.dir.path().string()},
         "halvex-cli: cannot read " + archive.dir.path().string() + ": \"" + archive.dir.path().string() +
             "\" is a folder, not a file\n",
         ""},
        {{"pak", "list", archive.dir.write("cut.pak", Bytes{9, 0, 0, 0, 'A'})},
         "halvex-cli: The directory is truncated: the name at byte 4 has no terminating NUL.\n", ""},
        {{"pak", "list", archive.dir.write("outside.pak", outside)},
         "halvex-cli: Member a claims bytes 240 to 17, which do not lie inside the archive (19 bytes).\n",
         "b\t1\n"},
        {{"pak", "extract", archive.path, "NONE.INI"}, "halvex-cli: " + archive.path + " has no member named NONE.INI\n", ""},
        {{"pak", "extract", archive.path, "DATA.BIN", "-o", (archive.dir.path() / "no" / "x").string()},
         "halvex-cli: cannot save \"" + (archive.dir.path() / "no" / "x").string() +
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
    // 13 is the length of "scena001.ini\t" (12 characters plus the tab), so stoul reads the size
    // field that follows it.
    size_t listedSize = std::stoul(list.out.substr(at + 13));
    CliRun extract = runCli(HALVEX_CLI_PATH, {"pak", "extract", pak, "SCENA001.INI"});
    ASSERT_EQ(extract.exitCode, 0);
    // The extracted byte count must equal the size the listing gave for the same member.
    EXPECT_EQ(extract.out.size(), listedSize);
    EXPECT_NE(extract.out.find("[BASIC]"), std::string::npos);
}

namespace {
// The archive's members as "NAME=bytes" in directory order, names as stored.
std::vector<std::string> membersOf(const std::string& path) {
    std::vector<std::string> members;
    // Each member is joined as name=bytes, so a test can compare stored names, contents and order
    // in one vector.
    for (const PakMember& member : PakFile(readWholeFile(path)).members())
        members.push_back(member.name + "=" + member.bytes);
    return members;
}
} // namespace

TEST(PakCommand, CreatesAnArchiveWhoseMembersExtractToTheFiles) {
    TempDir dir;
    std::string a = dir.write("scena001.ini", std::string("[BASIC]\r\n"));
    std::string b = dir.write("Empty.Bin", std::string());
    std::string c = dir.write("REGIONA.INI", binary());
    std::string out = (dir.path() / "OUT.PAK").string();
    CliRun create = runCli(HALVEX_CLI_PATH, {"pak", "create", out, a, b, c});
    ASSERT_EQ(create.exitCode, 0) << create.err;
    EXPECT_EQ(create.err, "");
    CliRun list = runCli(HALVEX_CLI_PATH, {"pak", "list", out});
    EXPECT_EQ(list.out, "scena001.ini\t9\nempty.bin\t0\nregiona.ini\t300\n");
    // The listing shows lower case, but create stores the name in upper case: the file
    // scena001.ini becomes SCENA001.INI.
    EXPECT_EQ(PakFile(readWholeFile(out)).entries()[0].storedName, "SCENA001.INI") << "named as the game's own";
    // Each member is extracted by its file's name to the same path x, which is overwritten each
    // time and compared with its source.
    for (const std::string& file : {a, b, c}) {
        std::string extracted = (dir.path() / "x").string();
        std::string member = std::filesystem::path(file).filename().string();
        CliRun extract = runCli(HALVEX_CLI_PATH, {"pak", "extract", out, member, "-o", extracted});
        EXPECT_EQ(extract.exitCode, 0) << extract.err;
        EXPECT_EQ(readWholeFile(extracted), readWholeFile(file)) << member;
    }
}

// Every case starts from the untouched source archive and writes to out.pak with -o. Replace keeps
// the member's position and stored name (scena001.INI still gives SCENA001.INI). Add appends the
// files in argument order under upper-cased names. Remove matches names regardless of case.
// Members that are not named keep their stored case, such as Data.Bin.
TEST(PakCommand, RewritesChangeOnlyTheNamedMembers) {
    Archive archive;
    std::string bigger = archive.dir.write("new.ini", std::string(1000, 'n'));
    std::string smaller = archive.dir.write("Notes.txt", std::string("s"));
    std::string out = (archive.dir.path() / "out.pak").string();
    const Bytes bytes = binary();
    const std::string data(bytes.begin(), bytes.end());
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> members;
    } cases[] = {
        {{"replace", archive.path, "scena001.INI", bigger}, {"SCENA001.INI=" + std::string(1000, 'n'), "EMPTY=", "Data.Bin=" + data}},
        {{"replace", archive.path, "EMPTY", smaller}, {"SCENA001.INI=[B]", "EMPTY=s", "Data.Bin=" + data}},
        {{"add", archive.path, smaller, bigger}, {"SCENA001.INI=[B]", "EMPTY=", "Data.Bin=" + data, "NOTES.TXT=s", "NEW.INI=" + std::string(1000, 'n')}},
        {{"remove", archive.path, "empty", "SCENA001.INI"}, {"Data.Bin=" + data}},
        {{"remove", archive.path, "Data.Bin", "EMPTY", "scena001.ini"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"pak"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.insert(arguments.end(), {"-o", out});
        CliRun run = runCli(HALVEX_CLI_PATH, arguments);
        ASSERT_EQ(run.exitCode, 0) << c.arguments[0] << ": " << run.err;
        EXPECT_EQ(membersOf(out), c.members) << c.arguments[0];
    }
    // After five rewrites the source archive still holds its three original members, so -o leaves
    // the input untouched.
    EXPECT_EQ(membersOf(archive.path), (std::vector<std::string>{"SCENA001.INI=[B]", "EMPTY=", "Data.Bin=" + data}))
        << "the source archive is left as it was";
}

TEST(PakCommand, AFailedRewriteWritesNothing) {
    Archive archive;
    std::string file = archive.dir.write("DATA.BIN", std::string("d"));
    std::string out = (archive.dir.path() / "out.pak").string();
    std::string missing = (archive.dir.path() / "missing.ini").string();
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"replace", archive.path, "NONE.INI", file, "-o", out}, archive.path + " has no member named NONE.INI"},
        {{"remove", archive.path, "EMPTY", "NONE.INI", "-o", out}, archive.path + " has no member named NONE.INI"},
        {{"add", archive.path, file, "-o", out}, archive.path + " already has a member named DATA.BIN; pak replace changes it"},
        {{"add", archive.path, missing, "-o", out}, "cannot read " + missing + ": File not found!"},
        {{"create", out, file, file}, "Two members are named DATA.BIN: a reader would find only the first."},
        {{"create", out, archive.dir.path().string() + "/"}, "cannot read " + archive.dir.path().string() + "/: \"" +
                                                                 archive.dir.path().string() + "/\" is a folder, not a file"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"pak"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        CliRun run = runCli(HALVEX_CLI_PATH, arguments);
        EXPECT_EQ(run.exitCode, 1) << c.err;
        EXPECT_EQ(run.err, "halvex-cli: " + c.err + "\n");
        EXPECT_FALSE(std::filesystem::exists(out)) << c.err;
    }
}

TEST(PakCommand, WarnsOfScenarioArchiveMembersTheGameNeverOpens) {
    TempDir dir;
    std::string scenario = dir.write("SCENO022.INI", std::string("[BASIC]"));
    std::string region = dir.write("regionh.ini", std::string("[GROUP1]"));
    std::string stray = dir.write("SCENA023.INI", std::string("[BASIC]"));
    for (const char* output : {"SCENARIO.PAK", "scenario.pak"}) {
        std::string out = (dir.path() / output).string();
        CliRun run = runCli(HALVEX_CLI_PATH, {"pak", "create", out, scenario, stray, region});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "warning: the game never opens a member of SCENARIO.PAK named SCENA023.INI (it opens "
                           "SCEN[AHO]001.INI to SCEN[AHO]022.INI and REGION[AHO].INI)\n");
        EXPECT_EQ(membersOf(out).size(), 3u) << "written all the same";
    }
    CliRun other = runCli(HALVEX_CLI_PATH, {"pak", "create", (dir.path() / "MINE.PAK").string(), stray});
    // The same out-of-range name gives no warning in an archive with another name.
    EXPECT_EQ(other.err, "") << "only a SCENARIO.PAK is held to the game's list";
}

// A bare name that is not found as a path is looked up in the --data folder regardless of case:
// SCENARIO.PAK finds Scenario.Pak. When that also fails, the error names both places.
TEST(PakCommand, FindsABareArchiveNameInTheDataFolder) {
    TempDir dir;
    dir.write("data/Scenario.Pak", GameFileBuilder::pak({{"SCENA001.INI", Bytes{'x'}}}));
    std::string data = (dir.path() / "data").string();
    CliRun found = runCli(HALVEX_CLI_PATH, {"--data", data, "pak", "list", "SCENARIO.PAK"});
    EXPECT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.out, "scena001.ini\t1\n");
    CliRun missing = runCli(HALVEX_CLI_PATH, {"--data", data, "pak", "list", "NONE.PAK"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "halvex-cli: cannot read NONE.PAK: File not found! (nor in the --data folder " + data + ")\n");
}

// Runs only when HALVEX_GAME_DATA names a folder with the game's SCENARIO.PAK.
TEST(PakCommand, TheShippedScenariosExtractedAndRepackedGiveTheSameArchive) {
    const char* data = std::getenv("HALVEX_GAME_DATA");
    if (!data)
        GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    TempDir dir;
    std::vector<std::string> arguments = {"pak", "create", (dir.path() / "SCENARIO.PAK").string()};
    CliRun list = runCli(HALVEX_CLI_PATH, {"--data", data, "pak", "list", "SCENARIO.PAK"});
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);) {
        // Each listing row is name, tab, size; the name before the tab is the member to extract,
        // and it becomes the output file's name.
        std::string member = line.substr(0, line.find('\t'));
        std::string file = (dir.path() / member).string();
        ASSERT_EQ(runCli(HALVEX_CLI_PATH, {"--data", data, "pak", "extract", "SCENARIO.PAK", member, "-o", file}).exitCode, 0);
        arguments.push_back(file);
    }
    // Three leading arguments ("pak", "create" and the output path) plus one file per member, and
    // 69 members are expected.
    EXPECT_EQ(arguments.size(), 3u + 69u);
    CliRun create = runCli(HALVEX_CLI_PATH, arguments);
    EXPECT_EQ(create.exitCode, 0) << create.err;
    EXPECT_EQ(create.err, "") << "every shipped name is one the game opens";
    // arguments[2] is the new archive's path. Repacking the extracted members in listing order
    // must give the shipped archive byte for byte.
    EXPECT_TRUE(readWholeFile(arguments[2]) == readWholeFile(std::string(data) + "/SCENARIO.PAK"));
}
