/*
 * Tests formats::readFileBounded, which returns a file's bytes only when it is a regular file
 * within a byte limit. It works inside a temporary folder from the TempDir fixture. A folder, a
 * FIFO, /dev/zero and a file one byte over formats::archiveSizeLimit must each raise a
 * FileException whose message names the path and the reason. A missing path must raise
 * FileNotFoundException instead.
 */
#include "formats/Exception.h"
#include "formats/readFileBounded.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct RefusedCase {
    const char* what;
    std::string path;
    // Only a substring of the message is matched, so wording around it may change.
    const char* reason;  // a part of the message
};

} // namespace

TEST(readFileBounded, ReadsARegularFileUpToTheLimit) {
    TempDir dir;
    const std::string path = dir.write("SCEN.INI", std::string("[BASIC]"));
    // The limit of 7 equals the file's size, so a file exactly at the limit is read in full.
    EXPECT_EQ(formats::readFileBounded(path, 7), std::vector<uint8_t>({'[', 'B', 'A', 'S', 'I', 'C', ']'}));
    EXPECT_TRUE(formats::readFileBounded(dir.write("empty", std::string()), 0).empty());
}

// Each must be refused at once: a FIFO without a writer, an endless device
// and a huge sparse file would otherwise block or exhaust memory.
TEST(readFileBounded, RefusesWhatIsNotABoundedRegularFileAndNamesIt) {
    TempDir dir;
    const std::string fifo = (dir.path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = (dir.path() / "huge.pak").string();
    std::filesystem::create_directory(dir.path() / "folder.pak");
    dir.write("huge.pak", std::string());
    // Extends the file past the limit without writing content, so the size check is tested without
    // using that much disk.
    std::filesystem::resize_file(huge, formats::archiveSizeLimit + 1);
    const RefusedCase cases[] = {
        {"folder", (dir.path() / "folder.pak").string(), "is a folder"},
        {"fifo", fifo, "not a regular file"},
        {"endless device", "/dev/zero", "not a regular file"},
        {"above the limit", huge, "too large"},
    };
    for (const RefusedCase& c : cases) {
        try {
            formats::readFileBounded(c.path, formats::archiveSizeLimit);
            ADD_FAILURE() << c.what << " was read";
        } catch (const formats::FileNotFoundException& e) {
            ADD_FAILURE() << c.what << " reported as not found: " << e.message;
        } catch (const formats::FileException& e) {
            EXPECT_NE(e.message.find(c.path), std::string::npos) << c.what << ": " << e.message;
            EXPECT_NE(e.message.find(c.reason), std::string::npos) << c.what << ": " << e.message;
        }
    }
}

TEST(readFileBounded, MissingFileIsNotFound) {
    TempDir dir;
    EXPECT_THROW(formats::readFileBounded((dir.path() / "none").string(), 10), formats::FileNotFoundException);
    // A path under a folder that does not exist is also reported as not found.
    EXPECT_THROW(formats::readFileBounded((dir.path() / "none" / "deeper").string(), 10), formats::FileNotFoundException);
}
