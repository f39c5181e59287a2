/*
 * Checks cExternalProgram. find looks a program name up along a colon-separated search path, or
 * takes a path as it is. run waits for the program and returns its exit status, while
 * startDetached launches it without waiting. A shell script that writes each argument on its own
 * line shows that arguments reach the program unchanged. Programs that cannot start must raise
 * formats::Exception.
 */
#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "session/cExternalProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace fs = std::filesystem;

namespace {
// A program that writes each of its arguments on a line of `record`.
std::string recorder(const TempDir& dir, const std::string& name, const fs::path& record) {
    // The script writes to a .part file and then renames it, so the record appears only when
    // complete, which the detached test relies on; it exits with 3 so run's result can be checked.
    std::string path = dir.write(name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                           record.string() + ".part'\nmv '" + record.string() + ".part' '" +
                                           record.string() + "'\nexit 3\n");
    // owner_all includes execute permission; the plain copy below lacks it and must never be
    // found.
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

std::string text(const fs::path& path) {
    std::vector<uint8_t> bytes = readWholeFile(path.string());
    return std::string(bytes.begin(), bytes.end());
}

// Arguments a shell would have taken apart or run.
const std::vector<std::string> kArguments = {"-conf", "a b", "$(touch x)", "it's", "; exit 9", ""};
// One line per argument; the empty last argument gives the final empty line.
const std::string kRecorded = "-conf\na b\n$(touch x)\nit's\n; exit 9\n\n";
} // namespace

TEST(cExternalProgram, FindsAnExecutableOnTheSearchPath) {
    TempDir dir;
    std::string program = recorder(dir, "bin/dosbox", dir.path() / "r");
    dir.write("plain/dosbox", std::string("not executable"));
    const std::string bin = (dir.path() / "bin").string(), plain = (dir.path() / "plain").string();
    // plain comes first on the search path, but its file is not executable, so the one in bin is
    // found.
    EXPECT_EQ(cExternalProgram::find("dosbox", plain + ":" + bin), program);
    // Empty entries of the search path and a non-executable file yield no match.
    EXPECT_EQ(cExternalProgram::find("dosbox", "::" + plain), std::nullopt);
    EXPECT_EQ(cExternalProgram::find(program, ""), program) << "a path is taken as it is";
    // A path is not searched for along the search path: pointing at a non-executable file finds
    // nothing, even with bin given.
    EXPECT_EQ(cExternalProgram::find(plain + "/dosbox", bin), std::nullopt);
    EXPECT_EQ(cExternalProgram::find(bin, bin), std::nullopt) << "a folder is no program";
    EXPECT_EQ(cExternalProgram::find("", bin), std::nullopt);
}

TEST(cExternalProgram, PassesEveryArgumentAsItIs) {
    TempDir dir;
    std::vector<std::string> words = {recorder(dir, "program", dir.path() / "record")};
    words.insert(words.end(), kArguments.begin(), kArguments.end());
    EXPECT_EQ(cExternalProgram::run(words), 3);
    EXPECT_EQ(text(dir.path() / "record"), kRecorded);
}

TEST(cExternalProgram, StartsDetachedWithoutWaiting) {
    TempDir dir;
    std::vector<std::string> words = {recorder(dir, "program", dir.path() / "record")};
    words.insert(words.end(), kArguments.begin(), kArguments.end());
    cExternalProgram::startDetached(words);
    // Polls up to 200 times at 25 ms, about five seconds, for the record the script renames into
    // place.
    for (int tries = 0; tries < 200 && !fs::exists(dir.path() / "record"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_EQ(text(dir.path() / "record"), kRecorded);
}

TEST(cExternalProgram, AProgramThatCannotStartIsAFailure) {
    TempDir dir;
    const std::string missing = (dir.path() / "none").string();
    // The file has execute permission, but its contents are not a program the system can start.
    const std::string unrunnable = dir.write("unrunnable", std::string("\x7f" "ELF garbage"));
    fs::permissions(unrunnable, fs::perms::owner_all);
    for (const std::string& program : {missing, unrunnable}) {
        EXPECT_THROW(cExternalProgram::startDetached({program}), formats::Exception) << program;
        EXPECT_THROW(cExternalProgram::run({program}), formats::Exception) << program;
    }
    try {
        cExternalProgram::startDetached({missing, "x"});
        FAIL();
    } catch (const formats::Exception& e) {
        // The message names the action, the program and the system's error text.
        EXPECT_EQ(e.what(), "start: cannot start " + missing + ": No such file or directory");
    }
}
