/*
 * Tests the file layer of cResources. It covers how the data directory is joined, how loose files
 * are read whatever their case on disk, and how the three game archives are mounted under
 * lower-case keys and searched in key order. It also covers replacing or unmounting one archive.
 * GameFolder writes archives with mixed-case names and overlapping members, so search order and
 * empty members show in the results.
 */
#include "fixtures/GameFileBuilder.h"
#include "formats/Exception.h"
#include "fixtures/TempDir.h"
#include "resources/cResources.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

namespace {
using Bytes = GameFileBuilder::Bytes;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Reads from the stream's current position to its end.
std::string readAll(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A data folder with the three archives, their names cased as on some copies.
struct GameFolder {
    TempDir dir;
    // Initialised after dir, because members are built in declaration order and this path comes
    // from dir.
    std::string data = (dir.path() / "data").string();

    GameFolder() {
        // SHARED sits in both the first and the last archive, and EMPTY is empty in the second but
        // filled in the third. This lets the tests see which archive wins a lookup.
        dir.write("data/dune.pak", GameFileBuilder::pak({{"IBM.PAL", bytesOf("dune")}, {"SHARED", bytesOf("from dune")}}));
        dir.write("data/English.Pak", GameFileBuilder::pak({{"EMPTY", {}}, {"TEXT.ENG", bytesOf("english")}}));
        dir.write("data/SCENARIO.PAK", GameFileBuilder::pak({{"SHARED", bytesOf("from scenario")},
                                                              {"EMPTY", bytesOf("filled")},
                                                              {"SCENA001.INI", bytesOf("[BASIC]")}}));
        // Only the content matters to the readDataFile tests, not whether it is a valid
        // executable.
        dir.write("data/DUNE2.EXE", "MZ");
    }
};
} // namespace

// A separator is added only when one is missing, and an empty directory stays empty.
TEST(cResources, JoinsTheDataDirectoryWithOneSeparator) {
    EXPECT_EQ(cResources("data").dataDirectory(), "data/");
    EXPECT_EQ(cResources("data/").dataDirectory(), "data/");
    EXPECT_EQ(cResources("").dataDirectory(), "");
}

TEST(cResources, ReadsDataFilesWhateverTheirCaseOnDisk) {
    GameFolder folder;
    cResources resources(folder.data);
    // With true, the name is looked up in the data directory whatever its case. With false, it is
    // taken as a path relative to the working directory, so the bare name is not found. The third
    // argument is a size limit, and the two-byte file exceeds a limit of 1.
    EXPECT_EQ(resources.readDataFile("Dune2.EXE", true), bytesOf("MZ"));
    EXPECT_THROW(resources.readDataFile("Dune2.EXE", false), formats::FileNotFoundException)
        << "without the data directory the name is a path";
    EXPECT_EQ(resources.readDataFile(folder.data + "/DUNE2.EXE", false), bytesOf("MZ"));
    EXPECT_THROW(resources.readDataFile("MISSING.PAK", true), formats::FileNotFoundException);
    EXPECT_THROW(resources.readDataFile("DUNE2.EXE", true, 1), formats::FileException) << "above the caller's limit";
}

TEST(cResources, MountsTheGameArchivesAndSearchesThemInKeyOrder) {
    GameFolder folder;
    cResources resources(folder.data);
    ASSERT_TRUE(resources.mountGamePaks());
    std::vector<std::string> keys;
    keys = resources.mountedKeys();
    // Keys are the lower-case standard names, whatever the case of the files on disk.
    EXPECT_EQ(keys, (std::vector<std::string>{"dune.pak", "english.pak", "scenario.pak"}));

    // Member lookups ignore case, and the first archive in key order that holds the name wins, so
    // SHARED comes from dune.pak.
    EXPECT_EQ(readAll(*resources.openFile("shared")), "from dune");
    EXPECT_EQ(*resources.readPakFile("Shared"), "from dune");
    // openFile passes over an empty member and reaches a later archive, while readPakFile stops at
    // the first member it finds even when that member is empty.
    EXPECT_EQ(readAll(*resources.openFile("EMPTY")), "filled") << "an empty member counts as absent for streams";
    EXPECT_EQ(*resources.readPakFile("EMPTY"), "") << "but is found as an empty string";
    EXPECT_EQ(resources.openFile("NONE"), nullptr);
    EXPECT_FALSE(resources.readPakFile("NONE"));
    EXPECT_EQ(readStream(resources.openFile("SCENA001.INI")), bytesOf("[BASIC]"));

    EXPECT_NE(resources.getPak("scenario.pak"), nullptr);
    // getPak compares keys exactly, unlike member lookups.
    EXPECT_EQ(resources.getPak("SCENARIO.PAK"), nullptr) << "keys are compared as given";
}

TEST(cResources, ReplacesAndUnmountsArchives) {
    GameFolder folder;
    cResources resources(folder.data);
    ASSERT_TRUE(resources.mountGamePaks());
    std::string picked = folder.dir.write("mine.pak", GameFileBuilder::pak({{"SCENA001.INI", bytesOf("[MINE]")}}));

    // Neither a missing file nor an unreadable one replaces the scenario.pak already mounted.
    EXPECT_FALSE(resources.mountPak(folder.dir.path() / "none.pak", false, "scenario.pak"));
    EXPECT_EQ(*resources.readPakFile("SCENA001.INI"), "[BASIC]") << "a failed mount leaves the archives as they were";
    std::string damaged = folder.dir.write("damaged.pak", Bytes{9, 0, 0, 0, 'x'});
    EXPECT_FALSE(resources.mountPak(damaged, false, "scenario.pak"));
    EXPECT_EQ(resources.mountedKeys().size(), 3u);

    // Unmounting a key that is not mounted has no effect.
    resources.unmountPak("scenario.pak");
    resources.unmountPak("not mounted");
    EXPECT_FALSE(resources.readPakFile("SCENA001.INI"));
    // The key is given in mixed case, yet getPak later finds it as scenario.pak, so mountPak
    // stores keys lower-cased.
    ASSERT_TRUE(resources.mountPak(picked, false, "Scenario.PAK"));
    EXPECT_EQ(*resources.readPakFile("SCENA001.INI"), "[MINE]");
    EXPECT_NE(resources.getPak("scenario.pak"), nullptr);

    // The stream stays readable after the archive it came from is unmounted.
    auto stream = resources.openFile("SCENA001.INI");
    resources.unmountPak("scenario.pak");
    EXPECT_EQ(readAll(*stream), "[MINE]") << "handed-out streams are copies";
}

// dune.pak mounts, English.Pak is missing, and scenario.pak is never tried, so one key stays
// mounted and the call returns false.
TEST(cResources, MountingStopsAtTheFirstMissingArchive) {
    GameFolder folder;
    std::filesystem::remove(std::filesystem::path(folder.data) / "English.Pak");
    cResources resources(folder.data);
    EXPECT_FALSE(resources.mountGamePaks());
    EXPECT_EQ(resources.mountedKeys().size(), 1u);
}

// readStream rewinds before reading: a stream left at offset 3 still yields all six bytes, and an
// empty stream gives an empty vector.
TEST(readStream, ReadsTheWholeStreamFromItsStart) {
    auto stream = std::make_unique<std::istringstream>("abcdef");
    stream->seekg(3);
    EXPECT_EQ(readStream(std::move(stream)), bytesOf("abcdef"));
    EXPECT_TRUE(readStream(std::make_unique<std::istringstream>("")).empty());
}
