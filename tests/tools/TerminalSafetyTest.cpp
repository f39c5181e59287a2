/*
 * Feeds the command-line program names and text holding control bytes and checks that everything
 * it prints stays on its own printable line. The inputs are a built game folder, a PAK archive
 * whose member name holds a newline, a demo data folder and two scenario files written by hand.
 * Each case gives its arguments, the escaped text expected on standard output or error, and the
 * exact number of error lines, so a message split by a raw newline shows up as an extra line. An
 * escaped byte appears as a backslash, x and two lowercase hex digits.
 */
#include "fixtures/CliRun.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/GameFileBuilder.h"
#include "fixtures/GameFolderBuilder.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A line of output holds no control byte but the tab between its columns.
bool printable(const std::string& text) {
    // Newline is allowed because it ends lines; every other byte below 0x20 except tab, and 0x7f,
    // counts as unprintable. The unsigned char cast keeps bytes from 0x80 up from turning negative
    // and failing the < 0x20 test, so UTF-8 text passes.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7f)
            return false;
    }
    return true;
}

size_t lineCount(const std::string& text) {
    // Counts newline bytes only, so a last line without one is not counted and an empty string
    // gives 0.
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

} // namespace

// Text taken from the game's files or a scenario reaches the terminal with its
// control bytes escaped, so a damaged or hostile file cannot drive the
// terminal nor split one message over several lines.
TEST(TerminalSafety, TextFromFilesIsPrintedEscapedOnItsLine) {
    TempDir dir;
    GameFolderBuilder folder;
    // Control bytes go into both strings of unit 0 and the name of movement type 1; the exe cases
    // expect them in tab-separated rows.
    folder.exe.unit(0, {"Tank\x1b[2J", "second\rtext"});
    folder.exe.movementName(1, "Track\x07");
    const std::string data = folder.write(dir, "game");
    DemoDataSet::write(dir.path() / "demo");
    const std::string demo = (dir.path() / "demo").string();
    // A member name with a raw newline and one byte of content; pak list is expected to show it
    // lowercased with the newline as \x0a, then its size 1.
    const std::string archive = dir.write("NAMES.PAK", GameFileBuilder::pak({{"A\nB.INI", {'x'}}}));
    const std::string scenario =
        dir.write("HOSTILE.INI", std::string("[BASIC]\r\nLosePicture=LOSE\x1b\x07.WSA\r\n"
                                             "[UNITS]\r\nID1=Harkon\x1bnen,Tank,256,10,0,Guard\r\n"));
    // The bytes \xff\xfe make the line unreadable to the reader, whose warning quotes the line
    // already escaped.
    const std::string unreadable = dir.write("UNREADABLE.INI", std::string("[BASIC]\r\n\xff\xfe[TEAMS\r\n"));
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string escaped; // expected in the output or the message
        // The exact number of newline-ended lines on standard error; 0 means the command writes
        // nothing there.
        size_t errorLines;
    };
    const Case cases[] = {
        {"exe: unit name", {"--data", data, "exe"}, "unit\t0\tTank\\x1b[2J\tsecondText=second\\x0dtext", 0},
        {"exe: movement name", {"--data", data, "exe"}, "movement\t1\tTrack\\x07", 0},
        {"pak list", {"pak", "list", archive}, "a\\x0ab.ini\t1", 0},
        {"pak extract of a missing member", {"pak", "extract", archive, "X\x1b[1m"}, "no member named X\\x1b[1m", 1},
        {"info: a value read as written", {"--data", demo, "info", scenario}, "LOSE\\x1b\\x07.WSA", 0},
        {"info: a name that matches nothing",
         {"--data", demo, "info", scenario},
         "warnings[0].message: house \"Harkon\\x1bnen\"",
         0},
        {"render: its warnings",
         {"--data", demo, "render", scenario, "-o", (dir.path() / "map.png").string()},
         "warning: line 4: [UNITS] ID1: house \"Harkon\\x1bnen\"",
         1},
        // The reader escapes the line it quotes; printing escapes nothing twice.
        {"convert: a line the game cannot read",
         {"--data", demo, "convert", unreadable, "-o", (dir.path() / "copy.ini").string()},
         "warning: line 2: Syntax error: \\xff\\xfe[TEAMS; not read", 1},
        {"info: a line the game cannot read", {"--data", demo, "info", unreadable},
         "message: Syntax error: \\xff\\xfe[TEAMS; not read", 0},
        {"render of several files: their warnings",
         {"--data", demo, "render", (dir.path() / "HOST*.INI").string(), "-o", (dir.path() / "maps").string()},
         "HOSTILE.INI: line 4: [UNITS] ID1: house \"Harkon\\x1bnen\"",
         1},
    };
    for (const Case& c : cases) {
        // Each case runs the program afresh; the checks below join both streams, so the escaped
        // text may be on either one.
        const CliRun run = runCli(HALVEX_CLI_PATH, c.arguments);
        EXPECT_TRUE(printable(run.out)) << c.what << ": " << run.out;
        EXPECT_TRUE(printable(run.err)) << c.what << ": " << run.err;
        EXPECT_NE((run.out + run.err).find(c.escaped), std::string::npos) << c.what << ":\n" << run.out << run.err;
        // A doubled backslash before x would show that text escaped by the reader was escaped
        // again on printing.
        EXPECT_EQ((run.out + run.err).find("\\\\x"), std::string::npos) << c.what << ": escaped twice";
        EXPECT_EQ(lineCount(run.err), c.errorLines) << c.what << ": " << run.err;
    }
}
