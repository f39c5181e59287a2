/*
 * Checks IniGameText, which reads INI bytes as the game does in a chosen dialect, mostly through
 * tables of Reading cases. expectReadings parses each case on its own and finds the section with
 * findSection, then the key inside that section with findKey. It compares the value, and the line
 * when one is given, taken from keys(). The last tests check complaints() and commentedKeys().
 */
#include "formats/IniGameText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Reading {
    const char* rule;
    std::string text;
    const char* section;
    const char* key;
    std::optional<std::string> value; // nullopt: the game finds no such key
    size_t line = 0;                  // the key's line when found (0: not checked)
};

// A key is looked up only inside the section that findSection returns, so a missing section and a
// missing key both give nullopt. line is set only when a key is found.
std::optional<std::string> valueOf(const IniGameText& ini, const Reading& c, size_t& line) {
    const std::optional<size_t> section = ini.findSection(c.section);
    const std::optional<size_t> key = section ? ini.findKey(*section, c.key) : std::nullopt;
    if (!key)
        return std::nullopt;
    line = ini.keys()[*key].line;
    return std::string(ini.keys()[*key].value);
}

void expectReadings(const std::vector<Reading>& cases, eIniDialect dialect) {
    for (const Reading& c : cases) {
        const IniGameText ini(std::vector<uint8_t>(c.text.begin(), c.text.end()), dialect);
        size_t line = 0;
        EXPECT_EQ(valueOf(ini, c, line), c.value) << c.rule;
        if (c.line) {
            EXPECT_EQ(line, c.line) << c.rule;
        }
    }
}

TEST(IniGameText, SemicolonStartsACommentAnywhereAndHashMeansNothing) {
    // In game10 a ';' cuts the line wherever it stands, even before the '=' or inside a header, so
    // those lines hold no key; '#' is an ordinary character.
    expectReadings({
        {"comment line", "[UNITS]\n;ID039=Ordos,Trike\n", "UNITS", ";ID039", std::nullopt},
        {"indented comment line", "[UNITS]\n ;ID039=Ordos,Trike\n", "UNITS", "ID039", std::nullopt},
        {"comment before the '='", "[UNITS]\nID041 ;=Ordos,Trike\n", "UNITS", "ID041", std::nullopt},
        {"comment after the value", "[UNITS]\nID1=Ordos,Trike,Guard ; tail\n", "UNITS", "ID1", "Ordos,Trike,Guard"},
        {"comment in a header", "[UN;ITS]\nA=1\n", "UN", "A", std::nullopt},
        {"comment after a header", "[UNITS] ; units\nA=1\n", "UNITS", "A", "1"},
        {"hash is a name", "[UNITS]\n#ID040=Ordos,Trike\n", "UNITS", "#ID040", "Ordos,Trike"},
    }, eIniDialect::game10);
    // noComments treats ';' as ordinary: it stays in the name, and the value runs to the line end.
    expectReadings({
        {"no comments: a key named with the mark", "[R]\n;2=Ordos,Trike\n", "R", ";2", "Ordos,Trike"},
        {"no comments: the rest is value", "[U]\nID1=Ordos,Guard ; tail\n", "U", "ID1", "Ordos,Guard ; tail"},
    }, eIniDialect::noComments);
}

TEST(IniGameText, HeadersMatchTheirNameUpToTheBracketInAnyCaseAndOnlyTheFirst) {
    // Header names match in any case and end at the first ']', ignoring what follows and any
    // blanks before '['. A blank after '[' becomes part of the name, only the first section of a
    // name is searched, and keys above every header are not found.
    expectReadings({
        {"letter case", "[units]\nA=1\n", "UNITS", "A", "1"},
        {"text after the bracket", "[UNITS]junk\nA=1\n", "UNITS", "A", "1"},
        {"blanks before the bracket", "  \t[UNITS]\nA=1\n", "UNITS", "A", "1"},
        {"blank inside the brackets", "[ UNITS]\nA=1\n", "UNITS", "A", std::nullopt},
        {"no closing bracket", "[UNITS\nA=1\n", "UNITS", "A", std::nullopt},
        {"a later section of the name", "[S]\nA=1\n[s]\nA=2\nB=3\n", "S", "B", std::nullopt},
        {"keys before any header", "A=1\n[S]\n", "", "A", std::nullopt},
    }, eIniDialect::game10);
}

TEST(IniGameText, KeysAreTrimmedAtMost29CharactersAndTheFirstMatchWins) {
    const std::string long30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    expectReadings({
        {"trimmed", "[S]\n \tKey \t= v\n", "S", "Key", "v"},
        {"first match in any case", "[S]\nkey=1\nKEY=2\nKey=3\n", "S", "Key", "1", 2},
        {"30 characters read as 29", "[S]\n" + long30 + "=v\n", "S", long30.substr(0, 29).c_str(), "v"},
        {"30 characters do not match", "[S]\n" + long30 + "=v\n", "S", long30.c_str(), std::nullopt},
        {"value after the first '='", "[S]\nA==b=c\n", "S", "A", "=b=c"},
        {"empty name", "[S]\n=v\n", "S", "", "v"},
    }, eIniDialect::game10);
}

TEST(IniGameText, ValuesAreTrimmedQuotesOrdinaryAndLongLinesSplitAt119) {
    const std::string value117(117, 'a');
    // A line holds at most 119 characters: 'A=' plus 117 'a's fills it exactly, so the 'B=5' after
    // them is read as a line of its own.
    expectReadings({
        {"trimmed", "[S]\nA=  x y \t\n", "S", "A", "x y"},
        {"quotes kept", "[S]\nCredits=\"1000\"\n", "S", "Credits", "\"1000\""},
        {"a line of 119 is whole", "[S]\nA=" + value117 + "\n", "S", "A", value117},
        {"the first 119 characters", "[S]\nA=" + value117 + "B=5\n", "S", "A", value117},
        {"the rest is a line of its own", "[S]\nA=" + value117 + "B=5\n", "S", "B", "5", 2},
    }, eIniDialect::game10);
    const std::string text = "[S]\nA=" + value117 + "B=5\n";
    const IniGameText ini(std::vector<uint8_t>(text.begin(), text.end()));
    // That overlong line draws one complaint, numbered 2, the line it started on.
    ASSERT_EQ(ini.complaints().size(), 1u);
    EXPECT_EQ(ini.complaints()[0].line, 2u);
}

TEST(IniGameText, LinesEndAtAnyRunOfLineEndsAndANulEndsTheText) {
    const std::string mixed = "[S]\rA=1\r\n\r\nB=2\n\rC=3";
    expectReadings({
        // Numbered as IniText numbers them: a lone CR ends a line too.
        {"carriage return alone", mixed, "S", "A", "1", 2},
        {"a run of line ends", mixed, "S", "B", "2", 4},
        {"last line without an end", mixed, "S", "C", "3", 6},
        {"before the NUL", std::string("[S]\nA=1\n\0B=2\n", 14), "S", "A", "1"},
        {"after the NUL", std::string("[S]\nA=1\n\0B=2\n", 14), "S", "B", std::nullopt},
    }, eIniDialect::game10);
}

TEST(IniGameText, KeyLikeCommentsAreListedWithTheSectionTheyStandIn) {
    const std::string text = "[A]\n;1=x\n[B]\n ;ID2=y,z\nID3 ;=w\n; just a comment\n";
    const IniGameText ini(std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_EQ(ini.commentedKeys().size(), 3u);
    EXPECT_EQ(ini.commentedKeys()[0].name, ";1");
    EXPECT_EQ(ini.commentedKeys()[0].section, 1u);
    EXPECT_EQ(ini.commentedKeys()[1].name, ";ID2");
    EXPECT_EQ(ini.commentedKeys()[1].value, "y,z");
    EXPECT_EQ(ini.commentedKeys()[2].name, "ID3 ;");
    EXPECT_EQ(ini.commentedKeys()[2].line, 5u);
    EXPECT_TRUE(ini.complaints().empty());
}

} // namespace
