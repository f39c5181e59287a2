/*
 * Tests writeFileAtomically, which writes new content to a temporary file beside the target and
 * then puts it in the target's place. Each test makes a TempDir and writes either a string or
 * through a callback that gets the temporary path and returns whether writing succeeded. It then
 * checks the content, the folder's entry count (a temporary file left behind would raise it), the
 * mode bits and the node type. The cases cover failure, a thrown exception, missing and read-only
 * folders, a folder as target, symbolic links, set-id bits and a FIFO.
 */
#include "formats/Exception.h"
#include "io/writeFileAtomically.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so CRLF line ends come back unchanged.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A count of 1 after a write shows that only the target is left in the folder.
size_t entriesIn(const fs::path& dir) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

} // namespace

TEST(writeFileAtomically, ReplacesTheFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.write("SCEN.INI", std::string("old"));
    ::chmod(path.c_str(), 0640);
    writeFileAtomically(path, std::string("new\r\ncontent\r\n"));
    EXPECT_EQ(readText(path), "new\r\ncontent\r\n");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "saving over a file keeps its permissions";
}

// The temporary name is 8 bytes longer than the file's; names near the
// 255-byte limit (and one whose cut would fall inside a UTF-8 character) are saved.
TEST(writeFileAtomically, NamesUpToTheLimitAreSaved) {
    const std::string twoByte = "\xC3\xA9";
    // The names are 250, 255 and 249 bytes long; the last has the two bytes of "é" at bytes 247
    // and 248. Adding 8 bytes takes each of them past 255.
    for (const std::string& name : {std::string(250, 'a'), std::string(255, 'b'), std::string(246, 'c') + twoByte + "d"}) {
        TempDir dir;
        const fs::path path = dir.path() / name;
        writeFileAtomically(path.string(), std::string("content"));
        EXPECT_EQ(readText(path), "content") << name.size();
        EXPECT_EQ(entriesIn(dir.path()), 1u) << name.size();
    }
}

TEST(writeFileAtomically, FailedWriteKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    const std::string path = dir.write("SCEN.INI", std::string("old"));
    try {
        // The callback leaves partial content in the temporary file and reports failure. The
        // writer must throw a FileException naming the target, keep the old content and remove the
        // temporary file.
        writeFileAtomically(path, [](const std::string& tempPath) {
            std::ofstream(tempPath) << "half";
            return false;
        });
        FAIL() << "a failed write must not report success";
    } catch (const formats::FileException& e) {
        EXPECT_NE(e.message.find(path), std::string::npos) << e.message;
    }
    EXPECT_EQ(readText(path), "old");
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "the temporary file is removed";
}

TEST(writeFileAtomically, ThrowingWriterKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.write("SCEN.INI", std::string("old"));
    // An exception from the callback reaches the caller as the formats::Exception it is, and the
    // target keeps its old content.
    EXPECT_THROW(writeFileAtomically(path, [](const std::string&) -> bool { throw formats::Exception("IniFile", "disk"); }),
                 formats::Exception);
    EXPECT_EQ(readText(path), "old");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(writeFileAtomically, MissingOrUnwritableFolderIsReported) {
    TempDir dir;
    // The parent folder "no" does not exist.
    EXPECT_THROW(writeFileAtomically((dir.path() / "no" / "SCEN.INI").string(), std::string("x")),
                 formats::FileException);
    // Root ignores folder permission bits, so the read-only case below could not fail and is
    // skipped.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    // Read and search only, with no write bit, so no file can be made inside.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(writeFileAtomically((locked / "SCEN.INI").string(), std::string("x")), formats::FileException);
    // Write access is restored so TempDir can remove the folder afterwards.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST(writeFileAtomically, TargetThatIsAFolderIsNotReplaced) {
    TempDir dir;
    // A folder stands at the target's name; it must stay a folder, and no temporary file may be
    // left beside it.
    fs::create_directory(dir.path() / "SCEN.INI");
    EXPECT_THROW(writeFileAtomically((dir.path() / "SCEN.INI").string(), std::string("x")), formats::FileException);
    EXPECT_TRUE(fs::is_directory(dir.path() / "SCEN.INI"));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(writeFileAtomically, SymbolicLinksStayAndTheFileTheyNameIsReplaced) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string real = dir.write("real/SCEN.INI", std::string("old"));
    // Relative link targets resolve from the link's folder: chain.ini leads to link.ini, which
    // leads to real/SCEN.INI; dangling.ini names a file that does not exist yet.
    fs::create_symlink("real/SCEN.INI", dir.path() / "link.ini");
    fs::create_symlink("link.ini", dir.path() / "chain.ini");
    fs::create_symlink("real/NEW.INI", dir.path() / "dangling.ini");

    writeFileAtomically((dir.path() / "chain.ini").string(), std::string("new"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "chain.ini"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.ini"));
    EXPECT_EQ(readText(real), "new");
    // The temporary file went into the final target's folder, not the link's, and it is gone
    // afterwards.
    EXPECT_EQ(entriesIn(dir.path() / "real"), 1u) << "the temporary file was beside the target";

    // Through a dangling link, the file it names is created and the link stays a link.
    writeFileAtomically((dir.path() / "dangling.ini").string(), std::string("made"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.ini"));
    EXPECT_EQ(readText(dir.path() / "real" / "NEW.INI"), "made");
}

TEST(writeFileAtomically, KeepsPermissionsButNeverSetUserOrGroupIds) {
    TempDir dir;
    const std::string path = dir.write("render.png", std::string("old"));
    // 06750 is set-user-id, set-group-id and 0750; after saving, only the 0750 part may remain.
    ASSERT_EQ(::chmod(path.c_str(), 06750), 0);
    writeFileAtomically(path, std::string("new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
}

// A FIFO stands for any node that is not a file: it is written in place,
// and stays what it was whether the writing succeeds or not.
TEST(writeFileAtomically, FifoIsWrittenInPlaceNeverReplaced) {
    TempDir dir;
    const std::string fifo = (dir.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO blocks until the other end opens too, so the reader runs on its own thread
    // while the write goes ahead.
    std::thread reader([&] { received = readText(fifo); });
    writeFileAtomically(fifo, std::string("through the pipe"));
    reader.join();
    EXPECT_EQ(received, "through the pipe");

    // A failing callback on a FIFO throws, and the node must still be a FIFO with nothing new in
    // the folder.
    EXPECT_THROW(writeFileAtomically(fifo, [](const std::string&) { return false; }), formats::FileException);
    struct stat info {};
    // lstat examines the node itself, so a link put in its place would not pass as a FIFO.
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}
