/*
 * Checks that the tool reports output it could not write. Each printing command runs twice. The
 * first run has an unwritable standard output and must exit with 1 and name the problem on
 * standard error. The second run has normal output and must succeed and print something, which
 * shows the first failure came from the lost output and not from the arguments. A second test
 * writes through a symbolic link and checks that the link survives and that its target receives
 * the bytes.
 */
#include "fixtures/CliRun.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/GameFileBuilder.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// One command to try. what only labels failure messages; arguments are passed to the tool as
// given.
struct OutputCase {
    const char* what;
    std::vector<std::string> arguments;
};

} // namespace

// Every command that prints must notice that its output was lost, whatever
// it printed and however it ends.
TEST(CliOutput, LostStandardOutputFailsEveryCommand) {
    TempDir dir;
    DemoDataSet::write(dir.path() / "data");
    const std::string data = (dir.path() / "data").string();
    // A one-member archive holding A.INI (three bytes) gives the pak commands something to list
    // and extract.
    const std::string pak = dir.write("TEST.PAK", GameFileBuilder::pak({{"A.INI", {'[', 'B', ']'}}}));
    const OutputCase cases[] = {
        {"info", {"--data", data, "info", "pak:SCENA001.INI"}},
        {"map", {"--data", data, "map", "pak:SCENA001.INI"}},
        {"exe", {"--data", data, "exe"}},
        {"shapes", {"--data", data, "shapes"}},
        {"pak list", {"pak", "list", pak}},
        {"pak extract", {"pak", "extract", pak, "A.INI"}},
        {"convert -o -", {"--data", data, "convert", "pak:SCENA001.INI", "-o", "-"}},
        {"render -o -", {"--data", data, "render", "pak:SCENA001.INI", "-o", "-"}},
    };
    for (const OutputCase& c : cases) {
        const CliRun lost = runCliWithUnwritableOutput(HALVEX_CLI_PATH, c.arguments);
        // The exit code is exactly 1 and not merely nonzero, so a crash or signal would not pass.
        EXPECT_EQ(lost.exitCode, 1) << c.what << ": " << lost.err;
        EXPECT_NE(lost.err.find("cannot write to the standard output"), std::string::npos) << c.what << ": " << lost.err;
        // The same arguments with ordinary output must exit 0, which rules out a bad argument as
        // the cause of the failure above.
        const CliRun written = runCli(HALVEX_CLI_PATH, c.arguments);
        EXPECT_EQ(written.exitCode, 0) << c.what << ": " << written.err;
        // Nonempty output is required because a command that prints nothing would have no lost
        // output to notice.
        EXPECT_FALSE(written.out.empty()) << c.what;
    }
}

// The file a link names is replaced and the link stays.
TEST(CliOutput, FileOutputWritesThroughSymbolicLinks) {
    TempDir dir;
    const std::string pak = dir.write("TEST.PAK", GameFileBuilder::pak({{"A.INI", {'[', 'B', ']'}}}));
    const std::string old = dir.write("out/old.ini", std::string("old"));
    // The relative target "old.ini" is resolved from the link's own folder, out/, so link.ini
    // points at out/old.ini.
    std::filesystem::create_symlink("old.ini", dir.path() / "out" / "link.ini");
    const CliRun run =
        runCli(HALVEX_CLI_PATH, {"pak", "extract", pak, "A.INI", "-o", (dir.path() / "out" / "link.ini").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The path is still a link after saving, so the write went to the target and did not replace
    // the link with a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "out" / "link.ini"));
    EXPECT_EQ(readWholeFile(old), (std::vector<uint8_t>{'[', 'B', ']'}));
}
