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
    for (IniKey* cursor = ini.firstKey(section); cursor;) names.push_back(IniFile::takeKeyName(cursor));
    return names;
}
} // namespace

TEST(IniFile, ReadsValuesBySectionAndKey) {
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
    EXPECT_EQ(ini->readString("BASIC", "Time Out", "-"), "a value  with blanks");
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
    EXPECT_EQ(ini->sectionNames(), (std::vector<std::string>{"BASIC", "basic"}));
}

TEST(IniFile, ReadsIntegersTheCLibraryWay) {
    auto ini = parse("[S]\nA=-12\nB=+7\nC=0x10\nD=12abc\nE=abc\nF=\"\"\nG=99999999999999999999\n");
    EXPECT_EQ(ini->readInt("S", "A", 5), -12);
    EXPECT_EQ(ini->readInt("S", "B", 5), 7);
    EXPECT_EQ(ini->readInt("S", "C", 5), 0);
    EXPECT_EQ(ini->readInt("S", "D", 5), 12);
    EXPECT_EQ(ini->readInt("S", "E", 5), 0);
    EXPECT_EQ(ini->readInt("S", "F", 5), 5);
    EXPECT_EQ(ini->readInt("S", "Missing", 5), 5);
    ini->readInt("S", "G", 5); // out of range: any value, but defined
}

TEST(IniFile, SyntaxErrorsStayInTheTextAndAreReported) {
    const char* bad[] = {"[A B]", "[A] x", "[A", "Key", "Key = ", "Key = ; c", "Key=a=b", "Key=a\"b", "Key=\"open",
                         "Key=\"x\" y", "\"Key\"=1", "Key]=1", "=value"};
    for (const char* line : bad) {
        std::unique_ptr<IniFile> ini;
        std::string errors = errorsOf([&] { ini = parse(std::string("[S]\n") + line); });
        EXPECT_EQ(errors, std::string("IniFile: Syntax-Error in line 2:") + line + " !\n") << line;
        EXPECT_EQ(ini->text(), std::string("[S]\r\n") + line + "\r\n") << line;
        EXPECT_TRUE(keyNames(*ini, "S").empty()) << line;
    }
    std::string longLine(100, 'x');
    EXPECT_EQ(errorsOf([&] { parse(longLine); }), "") << "lines of 100 bytes or more are not reported";
    EXPECT_EQ(parse("==x")->readString("", "=", "-"), "x") << "a lone = stands as the name";
}

TEST(IniFile, KeepsEveryLineAsRead) {
    std::string text = "; header comment\r\n\r\n[BASIC]\r\n  Credits = 10 ; ten\r\n# note\r\n";
    auto ini = parse(text);
    EXPECT_EQ(ini->text(), "; header comment\r\n\r\n[BASIC]\r\n  Credits = 10 ; ten\r\n# note\r\n\r\n")
        << "a text ending in a line feed gains an empty last line";
    EXPECT_EQ(IniFile().text(), "\r\n");
}

TEST(IniFile, WritesValuesIntoTheirPlaces) {
    auto ini = parse("[BASIC]\n; about basics\n\n[MAP]\nSeed = \"12\" ; s\nField=1");
    ini->writeString("MAP", "Seed", "123456");
    ini->writeString("MAP", "Field", "");
    ini->writeInt("BASIC", "Credits", -1000);
    ini->writeString("BASIC", "Brain", "Human");
    ini->writeString("NEW", "Key Name", "v");
    ini->writeString("", "Top", "t");
    EXPECT_EQ(ini->text(), "Top=t\r\n[BASIC]\r\nCredits=-1000\r\nBrain=Human\r\n; about basics\r\n\r\n"
                           "[MAP]\r\nSeed = \"123456\" ; s\r\nField=\r\n[NEW]\r\nKey Name=v\r\n");
    EXPECT_EQ(ini->readString("MAP", "Seed", "-"), "123456");
    EXPECT_EQ(ini->readInt("BASIC", "Credits", 0), -1000);
    EXPECT_EQ(ini->readString("", "Top", "-"), "t");
    ini->writeString("MAP", "Seed", "1");
    EXPECT_EQ(ini->readString("MAP", "Seed", "-"), "1");
}

TEST(IniFile, RefusesNamesItCouldNotReadBack) {
    IniFile ini;
    for (const char* name : {"", " Lead", "Trail ", "A=B", "A[B", "Semi;"}) {
        if (*name) { // "" names the section of the keys before any header, which always exists
            EXPECT_EQ(errorsOf([&] { ini.writeString(name, "Key", "v"); }),
                      std::string("IniFile: Cannot create section with name ") + name + "!\n");
        }
        EXPECT_EQ(errorsOf([&] { ini.writeString("S", name, "v"); }),
                  std::string("IniFile: Cannot create key with name ") + name + "!\n");
    }
    EXPECT_EQ(ini.text(), "\r\n[S]\r\n");
    EXPECT_EQ(errorsOf([&] { ini.writeString("Inner Blank", "Key", "v"); }), "");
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
    IniFile again(bytes);
    EXPECT_EQ(again.readInt("MAP", "Seed", 0), 42);
    EXPECT_EQ(again.text(), ini.text() + "\r\n");

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    IniFile fromSource(source);
    SDL_RWclose(source);
    EXPECT_EQ(fromSource.readString("BASIC", "LosePicture", ""), "LOSTBLDG.WSA");

    EXPECT_FALSE(ini.save((dir.path() / "missing" / "x.ini").string()));
}

TEST(IniFile, AFullDiskIsNotReportedAsSuccess) {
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
