#include "io/cScenarioIniReader.h"

#include <gtest/gtest.h>

namespace {

struct Reader {
    explicit Reader(const std::string& text) : ini(std::vector<uint8_t>(text.begin(), text.end()), warnings) {}
    bool warned(const std::string& line) const {
        for (const cLoadWarning& w : warnings)
            if (w.text() == line)
                return true;
        return false;
    }
    std::vector<cLoadWarning> warnings;
    cScenarioIniReader ini;
};

TEST(cScenarioIniReader, ExactNamesWinOverLetterCaseVariants) {
    Reader r("[house]\r\nmaxunit=1\r\n[House]\r\nMAXUNIT=2\r\nMaxUnit=3\r\n");
    EXPECT_EQ(r.ini.readInt("House", "MaxUnit", 0), 3);
    EXPECT_TRUE(r.warnings.empty());
}

TEST(cScenarioIniReader, LetterCaseVariantStandsInWithAWarning) {
    Reader r("; a scenario\r\n[basic]\r\n\r\nmapscale=2\r\n");
    EXPECT_EQ(r.ini.readInt("BASIC", "MapScale", 0), 2);
    EXPECT_EQ(r.ini.readInt("BASIC", "MapScale", 0), 2);
    ASSERT_EQ(r.warnings.size(), 2u) << "each stand-in is reported once";
    EXPECT_TRUE(r.warned("line 2: [BASIC]: read from the section \"basic\" (its letter case differs)"));
    EXPECT_TRUE(r.warned("line 4: [BASIC] MapScale: read from the key \"mapscale\" (its letter case differs)"));
    EXPECT_EQ(r.ini.readInt("BASIC", "Missing", 7), 7);
}

TEST(cScenarioIniReader, IntegerRuleOfTheIniFile) {
    Reader r("[S]\r\nA=-12\r\nB=+7\r\nC=0x10\r\nD=abc\r\nE=\"\"\r\n");
    EXPECT_EQ(r.ini.readInt("S", "A", 1), -12);
    EXPECT_EQ(r.ini.readInt("S", "B", 1), 7);
    EXPECT_EQ(r.ini.readInt("S", "C", 1), 0);
    EXPECT_EQ(r.ini.readInt("S", "D", 1), 0);
    EXPECT_EQ(r.ini.readInt("S", "E", 1), 1) << "an empty value gives the default";
}

TEST(cScenarioIniReader, WalkStopsAtTheFirstEmptyValueAndRepeatsTakeTheFirstValue) {
    Reader r("[UNITS]\r\nA=1\r\nbad line\r\nB=2\r\nA=3\r\nC=\"\"\r\nD=4\r\n");
    const auto entries = r.ini.walk("UNITS");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1], (cScenarioIniReader::WalkedKey{"B", "2", 4}));
    EXPECT_EQ(entries[2], (cScenarioIniReader::WalkedKey{"A", "1", 5}));
    EXPECT_TRUE(r.warned("line 5: [UNITS] A: the key name repeats an earlier key; its value is taken from that earlier key"));
    EXPECT_TRUE(r.warned("line 6: [UNITS] C: empty value ends the section; the 1 keys after it (to line 7) are not read"));
    EXPECT_TRUE(r.warned("line 3: Syntax error: bad line; not read"));
    r.ini.reportUnused();
    EXPECT_EQ(r.warnings.size(), 3u) << "keys after the stop are already reported";
}

TEST(cScenarioIniReader, ReportsWhatNothingAskedFor) {
    Reader r("Loose=1\r\n[BASIC]\r\nWinFlags=1\r\nExtra=2\r\n[FOO]\r\nX=1\r\n[BASIC]\r\nWinFlags=5\r\n");
    r.ini.readInt("BASIC", "WinFlags", 0);
    r.ini.reportUnused();
    EXPECT_TRUE(r.warned("line 1: [] Loose: keys before the first section are not known; not read; kept in the file as written"));
    EXPECT_TRUE(r.warned("line 4: [BASIC] Extra: key not known here; not read; kept in the file as written"));
    EXPECT_TRUE(r.warned("line 5: [FOO]: section not known; not read; kept in the file as written"));
    EXPECT_TRUE(r.warned("line 7: [BASIC]: the section appears again; only its first appearance is read; not read; kept in the file as written"));
    EXPECT_EQ(r.warnings.size(), 4u);
}

} // namespace
