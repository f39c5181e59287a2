/*
 * Tests the scenario INI reader against the reading rules the tests state: the first section and
 * first key of a name win in any letter case, values read as C atoi, a walk stops at the first
 * empty value, and names nothing asked for are reported. Each test builds a Reader, calls readInt,
 * walk or reportUnused on it, then checks the warnings collected so far. Some warnings are added
 * while parsing or reading; those about unread names appear only once reportUnused has run.
 */
#include "io/cScenarioIniReader.h"

#include <gtest/gtest.h>

namespace {

// Keeps the warnings list beside the reader, so the reader can append to it both while parsing and
// on later calls.
struct Reader {
    explicit Reader(const std::string& text) : ini(std::vector<uint8_t>(text.begin(), text.end()), warnings) {}
    // Only an exact match of a warning's whole text counts; a partial match returns false.
    bool warned(const std::string& line) const {
        for (const cLoadWarning& w : warnings)
            if (w.text() == line)
                return true;
        return false;
    }
    // Declared before ini: members are built in declaration order, so the vector exists when the
    // constructor hands it to the reader.
    std::vector<cLoadWarning> warnings;
    cScenarioIniReader ini;
};

// The game takes the first section and the first key of a name in any letter case.
TEST(cScenarioIniReader, TheFirstNameInAnyLetterCaseWins) {
    Reader r("[house]\r\nmaxunit=1\r\n[House]\r\nMAXUNIT=2\r\nMaxUnit=3\r\n");
    // Both names differ in case from the ones asked for, yet the value 1 comes from the first
    // section's first key, not from the exact-case "MaxUnit=3".
    EXPECT_EQ(r.ini.readInt("House", "MaxUnit", 0), 1);
    r.ini.reportUnused();
    EXPECT_TRUE(r.warned("line 3: [House]: the section appears again; only its first appearance is read, as the game "
                         "does; not read; kept in the file as written"));
}

TEST(cScenarioIniReader, LetterCaseVariantStandsInWithAWarning) {
    Reader r("; a scenario\r\n[basic]\r\n\r\nmapscale=2\r\n");
    EXPECT_EQ(r.ini.readInt("BASIC", "MapScale", 0), 2);
    // Reading the same names a second time adds no warning, which the size check below relies on.
    EXPECT_EQ(r.ini.readInt("BASIC", "MapScale", 0), 2);
    ASSERT_EQ(r.warnings.size(), 2u) << "each stand-in is reported once";
    EXPECT_TRUE(r.warned("line 2: [BASIC]: read from the section \"basic\" (its letter case differs)"));
    EXPECT_TRUE(r.warned("line 4: [BASIC] MapScale: read from the key \"mapscale\" (its letter case differs)"));
    // A key absent from a section that was found gives the default passed in.
    EXPECT_EQ(r.ini.readInt("BASIC", "Missing", 7), 7);
}

// C atoi: blanks, a sign, the digits up to the first other character.
TEST(cScenarioIniReader, NumbersReadAsTheCLibrarysAtoi) {
    // "0x10" stops at the x and reads 0; a quote is not a digit, so "\"1000\"" reads 0; past the
    // int range the value is held at INT_MAX or INT_MIN.
    const std::pair<const char*, int> cases[] = {
        {"-12", -12}, {"+7", 7}, {" 5", 5}, {"12abc", 12}, {"0x10", 0}, {"abc", 0}, {"\"1000\"", 0},
        {"- 3", 0},   {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(cScenarioIniReader::toInt(text), expected) << text;
    Reader r("[S]\r\nE=\r\nCredits=\"1000\"\r\n");
    EXPECT_EQ(r.ini.readInt("S", "E", 1), 1) << "an empty value gives the default";
    EXPECT_EQ(r.ini.readInt("S", "Credits", 1), 0);
    EXPECT_TRUE(r.warned("line 3: [S] Credits: `Credits=\"1000\"` reads 0: quotes are ordinary characters for the "
                         "game; kept as written"));
}

TEST(cScenarioIniReader, WalkStopsAtTheFirstEmptyValueAndRepeatsTakeTheFirstValue) {
    Reader r("[UNITS]\r\nA=1\r\nbad line\r\nB=2\r\nA=3\r\nC= ; none\r\nD=4\r\n");
    const auto entries = r.ini.walk("UNITS");
    ASSERT_EQ(entries.size(), 3u);
    // A walked entry holds the key name, the value taken and the line of this entry.
    EXPECT_EQ(entries[1], (cScenarioIniReader::WalkedKey{"B", "2", 4}));
    EXPECT_EQ(entries[2], (cScenarioIniReader::WalkedKey{"A", "1", 5}));
    EXPECT_TRUE(r.warned("line 5: [UNITS] A: the key name repeats an earlier key; its value is taken from that "
                         "earlier key, as the game does"));
    EXPECT_TRUE(r.warned("line 6: [UNITS] C: empty value ends the section; the 1 keys after it (to line 7) are not read"));
    EXPECT_TRUE(r.warned("line 3: Syntax error: bad line; not read"));
    r.ini.reportUnused();
    // reportUnused adds nothing here: the stop warning already covered D, and the syntax error
    // came from parsing.
    EXPECT_EQ(r.warnings.size(), 3u) << "keys after the stop are already reported";
}

TEST(cScenarioIniReader, ReportsWhatNothingAskedFor) {
    // Loose lies before any section, Extra is never read, FOO is unknown, and the second [BASIC]
    // repeats; its WinFlags=5 gets no warning of its own.
    Reader r("Loose=1\r\n[BASIC]\r\nWinFlags=1\r\nExtra=2\r\n[FOO]\r\nX=1\r\n[BASIC]\r\nWinFlags=5\r\n");
    r.ini.readInt("BASIC", "WinFlags", 0);
    r.ini.reportUnused();
    EXPECT_TRUE(r.warned("line 1: [] Loose: keys before the first section are not known; not read; kept in the file as written"));
    EXPECT_TRUE(r.warned("line 4: [BASIC] Extra: key not known here; not read; kept in the file as written"));
    EXPECT_TRUE(r.warned("line 5: [FOO]: section not known; not read; kept in the file as written"));
    EXPECT_TRUE(r.warned("line 7: [BASIC]: the section appears again; only its first appearance is read, as the game "
                         "does; not read; kept in the file as written"));
    EXPECT_EQ(r.warnings.size(), 4u);
}

// A hostile file can hold millions of unknown names: a hundred are listed, the rest counted.
TEST(cScenarioIniReader, WarningsOfOneKindStopAtAHundred) {
    // Two Credits keys give one repeat warning; 150 unknown sections give 100 listed plus one
    // summary line, so 1 + 100 + 1 = 102.
    std::string text = "[BASIC]\r\nCredits=1\r\nCredits=2\r\n";
    for (int i = 0; i < 150; ++i)
        text += "[X" + std::to_string(i) + "]\r\n";
    Reader r(text);
    r.ini.readInt("BASIC", "Credits", 0);
    r.ini.reportUnused();
    EXPECT_TRUE(r.warned("line 3: [BASIC] Credits: the key appears again; the game reads the value of line 2; not "
                         "read; kept in the file as written"));
    EXPECT_TRUE(r.warned("50 more unknown sections not listed"));
    EXPECT_EQ(r.warnings.size(), 102u);
}

} // namespace
