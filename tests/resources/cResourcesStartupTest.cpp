/*
 * Checks that load stops with the right startup failure for a missing, unknown or truncated
 * executable and for missing archives. It also checks that the one-line text of each failure holds
 * no line break. A second test fixes the wording of message, line and title for a few failures.
 * Each case builds a fresh temporary folder holding only the files it lists.
 */
#include "fixtures/ExeImageBuilder.h"
#include "fixtures/GameFileBuilder.h"
#include "fixtures/TempDir.h"
#include "resources/cResources.h"

#include <gtest/gtest.h>

namespace {

// One startup scenario: whether to write the executable and how to alter it, which archives to
// write, and the failure kind and file name that load must report.
struct FailureCase {
    const char* what;
    bool writeExe;
    size_t exeSize;          // 0: the whole image
    const char* signature;   // written over the US 1.0 signature when not null
    std::vector<const char*> archives;
    cStartupFailure::Kind kind;
    const char* file;
};

} // namespace

TEST(cResourcesTypes, LoadReportsWhichStartUpFailureHappened) {
    using Kind = cStartupFailure::Kind;
    const FailureCase cases[] = {
        {"no executable", false, 0, nullptr, {"DUNE.PAK", "ENGLISH.PAK", "SCENARIO.PAK"}, Kind::ExecutableMissing,
         "Dune2.EXE"},
        {"unknown build", true, 0, "dune2.exe", {}, Kind::ExecutableUnknown, "Dune2.EXE"},
        {"short executable", true, 0x3B300, nullptr, {}, Kind::ExecutableDamaged, "Dune2.EXE"},
        {"no archives", true, 0, nullptr, {}, Kind::ArchivesMissing, "DUNE.PAK"},
        {"no english archive", true, 0, nullptr, {"DUNE.PAK", "SCENARIO.PAK"}, Kind::ArchivesMissing, "ENGLISH.PAK"},
    };
    for (const FailureCase& c : cases) {
        TempDir dir;
        if (c.writeExe) {
            std::vector<uint8_t> image = ExeImageBuilder().build();
            if (c.exeSize)
                image.resize(c.exeSize);
            if (c.signature)
                std::copy(c.signature, c.signature + 9, image.begin() + cExeVersion::all()[3].signature);
            dir.write("DUNE2.EXE", image);
        }
        for (const char* archive : c.archives)
            dir.write(archive, GameFileBuilder::pak({}));
        cResources resources(dir.path().string());
        std::optional<cStartupFailure> failure = resources.load();
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->kind, c.kind) << c.what;
        EXPECT_EQ(failure->file, c.file) << c.what;
        EXPECT_EQ(failure->line().find('\n'), std::string::npos) << c.what;
        // A missing executable ends the load before any archive is mounted, even though all three
        // archives are present.
        if (c.kind == Kind::ExecutableMissing) {
            EXPECT_TRUE(resources.mountedKeys().empty());
        }
    }
}

TEST(cStartupFailure, MessagesNameTheFileThatIsReallyMissing) {
    // message() gives the multi-line text, line() a single-line form and title() a heading. The
    // ArchivesMissing message lists all three archives and then names the one carried in file.
    cStartupFailure missingExe{cStartupFailure::Kind::ExecutableMissing, "Dune2.EXE", ""};
    EXPECT_EQ(missingExe.message(), "Dune2.Exe not found in data directory!");
    cStartupFailure archives{cStartupFailure::Kind::ArchivesMissing, "ENGLISH.PAK", ""};
    EXPECT_EQ(archives.message(),
              "Loading PAKs' failed, please check data directory for the following files\n\n"
              "DUNE.PAK\nENGLISH.PAK\nSCENARIO.PAK\n\nENGLISH.PAK is missing.");
    EXPECT_EQ(archives.line(), "Loading PAKs' failed: ENGLISH.PAK is missing in the data directory.");
    EXPECT_EQ(archives.title(), "Data not found");
    cStartupFailure damaged{cStartupFailure::Kind::GraphicsDamaged, "UNITS.SHP", "There are no files in this shp-File!"};
    EXPECT_EQ(damaged.line(), "UNITS.SHP in the game's archives is damaged: There are no files in this shp-File!");
}
