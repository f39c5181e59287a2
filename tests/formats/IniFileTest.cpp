/*
 * Checks IniFile, an editable INI model, by parsing small texts and comparing what readString,
 * readInt, keyNames and sectionNames return. Other tests write with writeString and writeInt, then
 * compare the whole of text(), which ends every line with CR LF. That output is parsed again to
 * show it reads back with no complaint. Unreadable lines are expected in complaints() with their
 * line numbers rather than on standard error, and names or values that could not read back are
 * expected to throw formats::Exception located in IniFile.
 */
#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "formats/IniFile.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<IniFile> parse(const std::string& text) {
    return std::make_unique<IniFile>(std::vector<uint8_t>(text.begin(), text.end()));
}

// The standard error output of reading (or doing) something.
template <typename Action> std::string errorsOf(Action action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

std::vector<std::string> keyNames(const IniFile& ini, const std::string& section) {
    std::vector<std::string> names;
    // takeKeyName returns the name under the cursor and moves the cursor on, which is why the loop
    // has no increment. The loop ends when the cursor turns null, so a missing section gives an
    // empty list.
    for (IniKey* cursor = ini.firstKey(section); cursor;) names.push_back(IniFile::takeKeyName(cursor));
    return names;
}
} // namespace

TEST(IniFile, ReadsValuesBySectionAndKey) {
    // 'Loose=1' stands above every header. The lone CR in 'Ca\rse=2' does not split its line: the
    // key reads as 'Case', so BASIC holds two keys of that name.
    auto ini = parse("Loose=1\r\n"
                     "[BASIC] ; the basics\r\n"
                     "  Time Out  =  a value  with blanks   ; comment\n"
                     "Quoted=\"a;b#c=d\"  # trailing\n"
                     "Empty=\"\"\n"
                     "Case=1\n"
                     "Ca\rse=2\n"
                     "[basic]\n"
                     "Case=3\n");
    EXPECT_EQ(ini->readString("", "Loose", "-"), "1");
    // Only the blanks around the value go, along with the ';' comment, so '  a value  with blanks
    // ' keeps its inner double blank.
    EXPECT_EQ(ini->readString("BASIC", "Time Out", "-"), "a value  with blanks");
    // Between quotes, ';', '#' and '=' are plain characters; the quotes are stripped, and the '#'
    // after them starts a comment.
    EXPECT_EQ(ini->readString("BASIC", "Quoted", "-"), "a;b#c=d");
    EXPECT_EQ(ini->readString("BASIC", "Empty", "-"), "");
    EXPECT_EQ(ini->readString("BASIC", "Case", "-"), "1") << "the first of two keys";
    EXPECT_EQ(ini->readString("basic", "Case", "-"), "3") << "names are case-sensitive";
    EXPECT_EQ(ini->readString("BASIC", "case", "-"), "-");
    EXPECT_EQ(ini->readString("NONE", "Case", "-"), "-");
    EXPECT_EQ(keyNames(*ini, "BASIC"), (std::vector<std::string>{"Time Out", "Quoted", "Empty", "Case", "Case"}));
    EXPECT_TRUE(keyNames(*ini, "NONE").empty());
    IniKey* none = nullptr;
    EXPECT_EQ(IniFile::takeKeyName(none), "");
    // Both spellings are separate sections, listed in file order; the unnamed top section is not
    // listed.
    EXPECT_EQ(ini->sectionNames(), (std::vector<std::string>{"BASIC", "basic"}));
}

TEST(IniFile, ReadsIntegersTheCLibraryWay) {
    auto ini = parse("[S]\nA=-12\nB=+7\nC=0x10\nD=12abc\nE=abc\nF=\"\"\nG=99999999999999999999\n");
    EXPECT_EQ(ini->readInt("S", "A", 5), -12);
    EXPECT_EQ(ini->readInt("S", "B", 5), 7);
    // Only decimal digits are read, so '0x10' stops at the 'x' and gives 0, and '12abc' gives 12.
    EXPECT_EQ(ini->readInt("S", "C", 5), 0);
    EXPECT_EQ(ini->readInt("S", "D", 5), 12);
    // 'abc' holds no digits and reads 0, not the default; the default 5 comes back only for an
    // empty value or a missing key.
    EXPECT_EQ(ini->readInt("S", "E", 5), 0);
    EXPECT_EQ(ini->readInt("S", "F", 5), 5);
    EXPECT_EQ(ini->readInt("S", "Missing", 5), 5);
    ini->readInt("S", "G", 5); // out of range: any value, but defined
}

TEST(IniFile, SyntaxErrorsStayInTheTextAndAreReported) {
    const std::string bad[] = {"[A B]", "[A] x", "[A", "Key", "Key=a=b", "Key=a\"b", "Key=\"open", "Key=\"x\" y",
                               "\"Key\"=1", "Key]=1", "=value", std::string(150, 'x')};
    for (const std::string& line : bad) {
        auto ini = parse("[S]\n" + line);
        ASSERT_EQ(ini->complaints().size(), 1u) << line;
        EXPECT_EQ(ini->complaints()[0].line, 2u) << line;
        EXPECT_EQ(ini->complaints()[0].message, "Syntax error: " + line) << line;
        // The bad line stays in text() as read. The input had no final line feed, so the text
        // holds two lines, each written with CR LF.
        EXPECT_EQ(ini->text(), "[S]\r\n" + line + "\r\n") << line;
        EXPECT_TRUE(keyNames(*ini, "S").empty()) << line;
    }
    EXPECT_EQ(parse("==x")->readString("", "=", "-"), "x") << "a lone = stands as the name";
}

TEST(IniFile, ComplaintsPrintOnOneLineWithoutControlBytes) {
    // The second line holds an escape byte and a tab; the message shows each one as \x with two
    // hex digits, so it stays one printable line.
    auto ini = parse("ok=1\nKey=\x1b[2J\"\tx\r\n");
    ASSERT_EQ(ini->complaints().size(), 1u);
    EXPECT_EQ(ini->complaints()[0].message, "Syntax error: Key=\\x1b[2J\"\\x09x");
    EXPECT_EQ(errorsOf([] { parse("[S]\nbad line\n"); }), "") << "nothing is printed";
}

TEST(IniFile, KeyWithNothingAfterItsEqualsSignReadsAsEmpty) {
    auto ini = parse("[S]\nA=\nB = ; comment\nC=1\n");
    EXPECT_TRUE(ini->complaints().empty());
    EXPECT_EQ(ini->readString("S", "A", "-"), "");
    EXPECT_EQ(ini->readString("S", "B", "-"), "");
    // 'B = ; comment' has only blanks before its comment, so it reads as an empty value rather
    // than a complaint. An empty value holds no number, so readInt returns the default.
    EXPECT_EQ(ini->readInt("S", "B", 5), 5);
    EXPECT_EQ(keyNames(*ini, "S"), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(IniFile, KeepsEveryLineAsRead) {
    std::string text = "; header comment\r\n\r\n[BASIC]\r\n  Credits = 10 ; ten\r\n# note\r\n";
    auto ini = parse(text);
    EXPECT_EQ(ini->text(), "; header comment\r\n\r\n[BASIC]\r\n  Credits = 10 ; ten\r\n# note\r\n\r\n")
        << "a text ending in a line feed gains an empty last line";
    // A default-built IniFile holds one empty line, written as a lone CR LF.
    EXPECT_EQ(IniFile().text(), "\r\n");
}

TEST(IniFile, WritesValuesIntoTheirPlaces) {
    auto ini = parse("[BASIC]\n; about basics\n\n[MAP]\nSeed = \"12\" ; s\nField=1");
    ini->writeString("MAP", "Seed", "123456");
    ini->writeString("MAP", "Field", "");
    // BASIC has no keys yet, so Credits and then Brain go straight under its header, ahead of its
    // comment and blank line.
    ini->writeInt("BASIC", "Credits", -1000);
    ini->writeString("BASIC", "Brain", "Human");
    // A new section is added at the end with its header, and a key for the empty section goes
    // above the first header.
    ini->writeString("NEW", "Key Name", "v");
    ini->writeString("", "Top", "t");
    EXPECT_EQ(ini->text(), "Top=t\r\n[BASIC]\r\nCredits=-1000\r\nBrain=Human\r\n; about basics\r\n\r\n"
                           "[MAP]\r\nSeed = \"123456\" ; s\r\nField=\r\n[NEW]\r\nKey Name=v\r\n");
    EXPECT_EQ(ini->readString("MAP", "Seed", "-"), "123456");
    EXPECT_EQ(ini->readInt("BASIC", "Credits", 0), -1000);
    EXPECT_EQ(ini->readString("", "Top", "-"), "t");
    ini->writeString("MAP", "Seed", "1");
    EXPECT_EQ(ini->readString("MAP", "Seed", "-"), "1");
    EXPECT_TRUE(parse(ini->text())->complaints().empty()) << "its own output reads without a complaint";
}

// Values that a bare value cannot hold are written quoted and read back whole.
TEST(IniFile, QuotesValuesThatWouldNotReadBackBare) {
    struct Case {
        const char* value;
        const char* line;
    };
    // Values with ';', '#', '=', brackets or a leading blank are quoted; an inner blank needs no
    // quotes, and an empty value is written bare.
    const Case cases[] = {{"LOST;BILD.WSA", "K=\"LOST;BILD.WSA\""}, {"a#b", "K=\"a#b\""},   {"x=y", "K=\"x=y\""},
                          {"[x]", "K=\"[x]\""},                   {" lead", "K=\" lead\""}, {"in ner", "K=in ner"},
                          {"", "K="}};
    for (const Case& c : cases) {
        IniFile created;
        created.writeString("S", "K", c.value);
        EXPECT_EQ(created.text(), std::string("\r\n[S]\r\n") + c.line + "\r\n") << c.value;
        auto bare = parse("[S]\nK=old ; note\n");
        bare->writeString("S", "K", c.value);
        for (IniFile* ini : {&created, bare.get()}) {
            auto again = parse(ini->text());
            EXPECT_EQ(again->readString("S", "K", "-"), c.value);
            EXPECT_TRUE(again->complaints().empty()) << c.value;
        }
    }
    auto quoted = parse("[S]\nK=\"a;b\"\n");
    quoted->writeString("S", "K", "plain");
    EXPECT_EQ(quoted->text(), "[S]\r\nK=\"plain\"\r\n\r\n") << "a quoted value stays quoted";
}

TEST(IniFile, RefusesWhatItCouldNotReadBack) {
    IniFile ini;
    // Each name is refused both as a section and as a key: blanks at its edges, '=', '[', ';' or a
    // line feed.
    for (const char* name : {" Lead", "Trail ", "A=B", "A[B", "Semi;", "Line\nEnd"}) {
        EXPECT_THROW(ini.writeString(name, "Key", "v"), formats::Exception) << name;
        EXPECT_THROW(ini.writeString("S", name, "v"), formats::Exception) << name;
    }
    EXPECT_THROW(ini.writeString("S", "", "v"), formats::Exception);
    EXPECT_THROW(ini.writeString("S", "K", "say \"hi\""), formats::Exception);
    EXPECT_THROW(ini.writeString("S", "K", "two\nlines"), formats::Exception);
    try {
        ini.writeString("S", "\x1b[2J", "v");
        ADD_FAILURE() << "no exception";
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.location, "IniFile");
        EXPECT_NE(e.message.find("\\x1b[2J"), std::string::npos) << e.message;
    }
    // The refused calls leave only the [S] header behind, with none of their keys.
    EXPECT_EQ(ini.text(), "\r\n[S]\r\n");
    ini.writeString("Inner Blank", "Key", "v");
    EXPECT_EQ(ini.readString("Inner Blank", "Key", "-"), "v");
}

TEST(IniFile, SavesWithCarriageReturnsAndReadsItsOwnOutput) {
    TempDir dir;
    std::string path = (dir.path() / "SCEN.INI").string();
    IniFile ini;
    ini.writeString("BASIC", "LosePicture", "LOSTBLDG.WSA");
    ini.writeInt("MAP", "Seed", 42);
    ASSERT_TRUE(ini.save(path));
    std::vector<uint8_t> bytes = readWholeFile(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\r\n[BASIC]\r\nLosePicture=LOSTBLDG.WSA\r\n[MAP]\r\nSeed=42\r\n");
    // Read back, the bytes give an empty last line after the final CR LF, which accounts for the
    // extra CR LF.
    IniFile again(bytes);
    EXPECT_EQ(again.readInt("MAP", "Seed", 0), 42);
    EXPECT_EQ(again.text(), ini.text() + "\r\n");

    // The stream is closed right after construction and the value is read afterwards, so the
    // constructor has taken all it needs from the stream.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    IniFile fromSource(source);
    SDL_RWclose(source);
    EXPECT_EQ(fromSource.readString("BASIC", "LosePicture", ""), "LOSTBLDG.WSA");

    EXPECT_FALSE(ini.save((dir.path() / "missing" / "x.ini").string()));
}

TEST(IniFile, AFullDiskIsNotReportedAsSuccess) {
    // /dev/full opens but fails every write for lack of space, so a save that did not check its
    // writes would report success.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    IniFile ini;
    ini.writeString("S", "K", "v");
    bool saved = true;
    try {
        saved = ini.save("/dev/full");
    } catch (const formats::Exception& e) {
        EXPECT_EQ(e.location, "IniFile");
        saved = false;
    }
    EXPECT_FALSE(saved);
}
