/*
 * Checks IniText, which keeps a text's bytes exactly, reads names as IniGameText does and allows
 * edits by name or by line number. Texts must come back byte for byte, lookups and entries() must
 * follow the game's reading, and unreadable lines must be reported with their numbers. Every
 * edit's output is compared in full and then parsed again to the same text. Edits the game could
 * not read back as written are expected to throw formats::Exception located in IniText.
 */
#include "formats/Exception.h"
#include "formats/IniText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

IniText parse(const std::string& text) { return IniText(bytesOf(text)); }

std::string valueOf(const IniText& ini, const std::string& section, const std::string& key) {
    std::optional<IniEntry> entry = ini.find(section, key);
    return entry ? entry->value : "<none>";
}

const char* const kReinforcements = "; Scenario 2\r\n"
                                    "[REINFORCEMENTS]\r\n"
                                    "1=Atreides,Soldier,Homebase,1\r\n"
                                    ";2=Ordos,Soldier,Enemybase,5\r\n"
                                    "; a remark\r\n"
                                    "  # 3 = Ordos,Trike,Enemybase,10 ; late\r\n"
                                    "\r\n";
} // namespace

TEST(IniText, GivesOddTextsBackByteForByte) {
    const std::string texts[] = {
        "",
        "K=1",
        "\r\n\n\r\n",
        "[BASIC]\r\nLosePicture=LOSTBLDG.WSA\r\n",
        "[S]\nA=1\r\nB=2\nC=3",
        "; top\r\n\r\n  [S]  ; note\r\n\tKey  =  a value  ; c\r\n# hash\r\n\r\n",
        "[S]\r\nK=1\r\nK=2\r\n[s]\r\nK=3\r\n[S]\r\nK=4\r\n",
        "[S]\r\nbad \"line\r\n[broken\r\n=x\r\nK=\"a;b\" ; c\r\nE=\r\n",
        "K=1\r\r\nL=2\rM=3\r\n\r",
        std::string("N=a\0b\r\n\x1b[2J\r\n\xff\xfe=\x80\r\n", 20),
        kReinforcements,
    };
    for (const std::string& text : texts) EXPECT_EQ(parse(text).text(), text) << text;
}

// Lines and names read as the game reads them (see IniGameText): ';' starts
// a comment anywhere, quotes are ordinary, the first name in any case wins.
TEST(IniText, FindsNamesAsTheGameDoes) {
    // '[BASIC]junk' opens BASIC, since text after ']' is ignored. '[MAP' never closes:
    // sectionNames still lists MAP, yet Seed under it cannot be found.
    IniText ini = parse("Top=0\r\n[BASIC]junk\r\nCredits=1\r\ncredits=2\r\nCREDITS=3\r\n"
                        "Quoted = \"x;y\" ; c\r\nSpaced =  two words  ; c\r\nEmpty=\r\n#Hash=4\r\n"
                        "Cut ;=5\r\n;Hidden=1\r\n[basic]\r\nLater=1\r\n[MAP\r\nSeed=1\r\n");
    struct Query {
        const char* section;
        const char* key;
        const char* value;
    };
    // Quoted stops at the ';' inside its quotes and keeps the opening quote. 'Cut ;=5' and
    // ';Hidden=1' are cut before their '=' and so hold no key. Later sits in the second, lowercase
    // section, which is never searched.
    const Query queries[] = {
        {"", "Top", "0"},          {"BASIC", "credits", "1"},      {"BASIC", "Credits", "1"},
        {"Basic", "cReDiTs", "1"}, {"BASIC", "Quoted", "\"x"},     {"BASIC", "Spaced", "two words"},
        {"BASIC", "Empty", ""},    {"BASIC", "#Hash", "4"},        {"BASIC", "Cut", "<none>"},
        {"BASIC", "Hidden", "<none>"}, {"BASIC", ";Hidden", "<none>"}, {"BASIC", "Later", "<none>"},
        {"MAP", "Seed", "<none>"},
    };
    for (const Query& q : queries) EXPECT_EQ(valueOf(ini, q.section, q.key), q.value) << q.section << " " << q.key;
    EXPECT_EQ(ini.find("basic", "credits")->name, "Credits");
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"BASIC", "basic", "MAP"}));
}

TEST(IniText, ListsCommentedOutKeysAsFlaggedEntries) {
    IniText ini = parse(kReinforcements);
    std::vector<IniEntry> entries = ini.entries("REINFORCEMENTS");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "1");
    EXPECT_FALSE(entries[0].commentedOut);
    // A ';' at the line start hides the key from the game, but entries() still lists it, with the
    // ';' in its name and commentedOut set.
    EXPECT_EQ(entries[1].name, ";2");
    EXPECT_EQ(entries[1].value, "Ordos,Soldier,Enemybase,5");
    EXPECT_EQ(entries[1].line, 4u);
    EXPECT_TRUE(entries[1].commentedOut);
    // Leading blanks are trimmed, but '# 3' keeps its inner blank, and '; late' is cut from the
    // value.
    EXPECT_EQ(entries[2].name, "# 3");
    EXPECT_EQ(entries[2].value, "Ordos,Trike,Enemybase,10");
    EXPECT_EQ(entries[2].line, 6u);
    EXPECT_FALSE(entries[2].commentedOut) << "'#' means nothing to the game";
    EXPECT_TRUE(ini.entries("").empty()) << "a comment without '=' is no entry";
    EXPECT_TRUE(ini.complaints().empty());
}

TEST(IniText, ComplainsAboutUnreadableLinesWithTheirNumbers) {
    IniText ini = parse("[S]\r\nK=1\r\nno key \x1b[2J\r\n[S\r\nnone either\r\n");
    ASSERT_EQ(ini.complaints().size(), 2u);
    EXPECT_EQ(ini.complaints()[0].line, 3u);
    EXPECT_EQ(ini.complaints()[0].message, "Syntax error: no key \\x1b[2J");
    EXPECT_EQ(ini.complaints()[1].line, 5u);
}

// Each edit changes only the lines it names; everything else keeps its bytes.
TEST(IniText, EditsChangeOnlyTheirLines) {
    // 'Odd=1' ends in a lone CR followed by CR LF, 'Empty= ; none' has a blank before its comment,
    // and BASIC closes with a remark and an empty line before [MAP].
    const std::string source = "; head\r\n[BASIC]\r\n  Credits =  1000  ; start\r\nPicture=\"A;B.WSA\"\r\n"
                               "Odd=1\r\r\nEmpty= ; none\r\n; closing remark\r\n\r\n[MAP]\r\nSeed=1\r\n";
    struct Case {
        const char* what;
        std::function<void(IniText&)> edit;
        std::string expected;
    };
    // setValue replaces only what the game reads as the value: for Credits, the '1000' between the
    // kept blanks. For Picture, the game reads '"A' up to the ';', so 'C.WSA' takes its place and
    // ';B.WSA"' stays after it. The empty value is filled just before its ';'.
    const Case cases[] = {
        {"value keeps spacing and comment", [](IniText& t) { t.setValue("basic", "CREDITS", "25"); },
         "; head\r\n[BASIC]\r\n  Credits =  25  ; start\r\nPicture=\"A;B.WSA\"\r\n"
         "Odd=1\r\r\nEmpty= ; none\r\n; closing remark\r\n\r\n[MAP]\r\nSeed=1\r\n"},
        {"quotes are part of the value the game reads", [](IniText& t) { t.setValue("BASIC", "Picture", "C.WSA"); },
         "; head\r\n[BASIC]\r\n  Credits =  1000  ; start\r\nPicture=C.WSA;B.WSA\"\r\n"
         "Odd=1\r\r\nEmpty= ; none\r\n; closing remark\r\n\r\n[MAP]\r\nSeed=1\r\n"},
        {"empty value filled", [](IniText& t) { t.setValue("BASIC", "Empty", "7"); },
         "; head\r\n[BASIC]\r\n  Credits =  1000  ; start\r\nPicture=\"A;B.WSA\"\r\n"
         "Odd=1\r\r\nEmpty= 7; none\r\n; closing remark\r\n\r\n[MAP]\r\nSeed=1\r\n"},
        {"a lone carriage return stays the line end it is for the game",
         [](IniText& t) { t.setValue("BASIC", "Odd", "2"); },
         "; head\r\n[BASIC]\r\n  Credits =  1000  ; start\r\nPicture=\"A;B.WSA\"\r\n"
         "Odd=2\r\r\nEmpty= ; none\r\n; closing remark\r\n\r\n[MAP]\r\nSeed=1\r\n"},
        {"key removed", [](IniText& t) { EXPECT_TRUE(t.remove("BASIC", "Picture")); },
         "; head\r\n[BASIC]\r\n  Credits =  1000  ; start\r\n"
         "Odd=1\r\r\nEmpty= ; none\r\n; closing remark\r\n\r\n[MAP]\r\nSeed=1\r\n"},
        {"keys added after the last entry, ahead of the closing remark",
         [](IniText& t) {
             // New keys go after the section's last entry, ahead of the closing remark. setValue
             // on a missing key adds it the same way addKey does.
             t.addKey("BASIC", "New", "1");
             t.setValue("BASIC", "Brain", "Human");
         },
         "; head\r\n[BASIC]\r\n  Credits =  1000  ; start\r\nPicture=\"A;B.WSA\"\r\n"
         "Odd=1\r\r\nEmpty= ; none\r\nNew=1\r\nBrain=Human\r\n; closing remark\r\n\r\n[MAP]\r\nSeed=1\r\n"},
        {"last entry removed, then a key added in its place",
         [](IniText& t) {
             t.remove("BASIC", "Empty");
             t.addKey("BASIC", "New", "1");
         },
         "; head\r\n[BASIC]\r\n  Credits =  1000  ; start\r\nPicture=\"A;B.WSA\"\r\n"
         "Odd=1\r\r\nNew=1\r\n; closing remark\r\n\r\n[MAP]\r\nSeed=1\r\n"},
        {"sections added at the end",
         [](IniText& t) {
             // addKey for an unknown section appends it after TEAMS, and TEAMS' key goes under its
             // own header. addSection('units') then finds UNITS in any case and adds nothing.
             t.addSection("TEAMS");
             t.addKey("UNITS", "ID000", "Atreides,Tank,256,1000,64,Guard");
             t.addKey("TEAMS", "1", "Ordos,Normal,Foot,2,4");
             t.addSection("units");
         },
         source + "[TEAMS]\r\n1=Ordos,Normal,Foot,2,4\r\n[UNITS]\r\nID000=Atreides,Tank,256,1000,64,Guard\r\n"},
        {"keys before any header go to the top", [](IniText& t) { t.addKey("", "Loose", "1"); },
         "Loose=1\r\n" + source},
    };
    for (const Case& c : cases) {
        IniText ini = parse(source);
        c.edit(ini);
        EXPECT_EQ(ini.text(), c.expected) << c.what;
        EXPECT_EQ(IniText(bytesOf(ini.text())).text(), c.expected) << c.what;
    }
}

// A lone carriage return ends a line for the game, so it does here: a key
// after one belongs to the section above, on a line of its own.
TEST(IniText, ALoneCarriageReturnEndsALine) {
    IniText ini = parse("[S]\rK=1\r\rL=2\r\n");
    ASSERT_TRUE(ini.find("S", "K"));
    EXPECT_EQ(ini.find("S", "K")->line, 2u);
    EXPECT_EQ(ini.find("S", "L")->line, 4u);
    ini.setValueAt(2, "7");
    EXPECT_EQ(ini.text(), "[S]\rK=7\r\rL=2\r\n");
}

TEST(IniText, NewLinesEndAsTheTextMostlyDoes) {
    struct Case {
        std::string source;
        std::string expected;
    };
    // The most common line end wins: with two LF against one CR LF, K=v ends in LF. An empty text
    // falls back to CR LF, and a lone-CR text uses CR. When the last line has no end, it gains one
    // and the added key takes its place, so the text still ends without one.
    const Case cases[] = {
        {"", "[S]\r\nK=v\r\n"},
        {"[S]\nA=1\nB=2\r\n", "[S]\nA=1\nB=2\r\nK=v\n"},
        {"[S]\nA=1\r\nB=2\r\n", "[S]\nA=1\r\nB=2\r\nK=v\r\n"},
        {"[S]\r\nA=1", "[S]\r\nA=1\r\nK=v"},
        {"[S]\nA=1\n[T]\nB=2", "[S]\nA=1\nK=v\n[T]\nB=2"},
        {"[S]\rA=1\r", "[S]\rA=1\rK=v\r"},
    };
    for (const Case& c : cases) {
        IniText ini = parse(c.source);
        ini.setValue("S", "K", "v");
        EXPECT_EQ(ini.text(), c.expected) << c.source;
    }
}

TEST(IniText, EditsEntriesByLineNumber) {
    IniText ini = parse(kReinforcements);
    ini.setValueAt(4, "Ordos,Trike,Enemybase,6");
    size_t added = ini.addKey("REINFORCEMENTS", "1", "Ordos,Quad,Enemybase,7");
    EXPECT_EQ(added, 8u) << "numbered above the source's seven lines";
    ini.removeAt(3);
    std::vector<IniEntry> entries = ini.entries("REINFORCEMENTS");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].value, "Ordos,Trike,Enemybase,6");
    EXPECT_TRUE(entries[0].commentedOut);
    EXPECT_EQ(entries[2].line, 8u);
    EXPECT_EQ(valueOf(ini, "REINFORCEMENTS", "1"), "Ordos,Quad,Enemybase,7") << "the removed key no longer counts";
    EXPECT_EQ(ini.text(), "; Scenario 2\r\n[REINFORCEMENTS]\r\n;2=Ordos,Trike,Enemybase,6\r\n; a remark\r\n"
                          "  # 3 = Ordos,Trike,Enemybase,10 ; late\r\n1=Ordos,Quad,Enemybase,7\r\n\r\n")
        << "added after the last entry, the commented-out ones included";
}

TEST(IniText, RefusesEditsThatWouldNotReadBack) {
    IniText ini = parse(kReinforcements);
    // setValueAt needs a line that holds an entry, commented or not. A value the game would cut at
    // ';' or trim, a line feed, a name over 29 characters, a name with '=' or a leading blank, and
    // a header name with ']' are all refused.
    const std::function<void()> refused[] = {
        [&] { ini.setValueAt(1, "x"); },        // a comment
        [&] { ini.setValueAt(5, "x"); },        // a comment without '='
        [&] { ini.setValueAt(99, "x"); },       // past the text
        [&] { ini.setValueAt(0, "x"); },
        [&] { ini.setValueAt(3, "a;b"); },      // a comment for the game
        [&] { ini.setValueAt(3, " padded"); },  // trimmed by the game
        [&] { ini.setValue("REINFORCEMENTS", "1", "two\nlines"); },
        [&] { ini.addKey("REINFORCEMENTS", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "x"); }, // past 29 characters
        [&] { ini.addKey("REINFORCEMENTS", "A=B", "x"); },
        [&] { ini.addKey("REINFORCEMENTS", " 2", "x"); },
        [&] { ini.addSection("NEW]"); },
        [&] {
            ini.removeAt(3);
            ini.removeAt(3);
        },
    };
    for (const auto& edit : refused) {
        try {
            edit();
            ADD_FAILURE() << "no exception";
        } catch (const formats::Exception& e) {
            EXPECT_EQ(e.location, "IniText");
        }
    }
    EXPECT_FALSE(ini.remove("REINFORCEMENTS", "9"));
    EXPECT_EQ(ini.text(), "; Scenario 2\r\n[REINFORCEMENTS]\r\n;2=Ordos,Soldier,Enemybase,5\r\n; a remark\r\n"
                          "  # 3 = Ordos,Trike,Enemybase,10 ; late\r\n\r\n");
}
