/*
 * Builds synthetic game folders with GameFolderBuilder and loads them through cResources. The
 * tests check how shape files are listed and numbered, and how frames, mirrored frames, tiles and
 * tile groups are decoded and cached. They also check which special tiles come from the tile
 * index, and which failure load reports for missing or damaged graphics. LoadedFolder ties the
 * temporary folder to the loaded resources, and each test checks the failure before using them.
 * The last test reads real game files only when an environment variable names a folder.
 */
#include "fixtures/GameFolderBuilder.h"
#include "fixtures/TempDir.h"
#include "resources/cResources.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Kind = cStartupFailure::Kind;

// Loads the folder the builder writes; the load must succeed unless a test says otherwise.
struct LoadedFolder {
    // Declared first, so it is constructed before the constructor body writes into it, and it is
    // destroyed only after resources.
    TempDir dir;
    std::unique_ptr<cResources> resources;
    // Empty when load succeeded; otherwise it holds the failure that load reported.
    std::optional<cStartupFailure> failure;

    explicit LoadedFolder(const GameFolderBuilder& builder) {
        resources = std::make_unique<cResources>(builder.write(dir));
        failure = resources->load();
    }
};

// Reads one 8-bit palette index. The row offset uses pitch rather than w because surface rows may
// be padded.
uint8_t pixel(SDL_Surface* surface, int x, int y) {
    return static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x];
}

// Lists shape file names in the order cResources numbers them, so a test can check both which
// files were found and their order.
std::vector<std::string> fileNames(const cResources& resources) {
    std::vector<std::string> names;
    for (const cResources::ShapeFile& file : resources.shapeFiles()) names.push_back(file.name);
    return names;
}

} // namespace

TEST(cResourcesLoad, NumbersTheFramesOfAllShapeFilesWithOneCounter) {
    LoadedFolder f{GameFolderBuilder(2)};
    ASSERT_FALSE(f.failure) << f.failure->line();
    cResources& r = *f.resources;
    EXPECT_EQ(fileNames(r), (std::vector<std::string>{"MOUSE.SHP", "BTTN.ENG", "SHAPES.SHP", "UNITS2.SHP", "UNITS1.SHP",
                                                      "UNITS.SHP", "CHOAM.ENG"}));
    EXPECT_EQ(r.shapeFiles()[1].first, 2);  // MOUSE.SHP holds two frames
    // Numbers run from 0 to 11. MOUSE.SHP takes 0 and 1, BTTN.ENG starts at 2, and CHOAM.ENG comes
    // last at 11. So 12 is the first number past the end and gives null for either orientation.
    EXPECT_EQ(r.shapeCount(), 12u);
    EXPECT_EQ(r.shapeFiles().back().first, 11);
    // Number 2 is the first frame of BTTN.ENG.
    SDL_Surface* button = r.getShape(2, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->w, 24);
    EXPECT_EQ(button->h, 10);
    EXPECT_EQ(r.getShape(11, 0)->w, 40);
    EXPECT_EQ(r.getShape(12, 0), nullptr);
    EXPECT_EQ(r.getShape(12, 1), nullptr);
    // Decoded shapes mark palette index 0 as transparent through an SDL colour key.
    EXPECT_EQ(button->flags & SDL_SRCCOLORKEY, uint32_t(SDL_SRCCOLORKEY));
    EXPECT_EQ(button->format->colorkey, 0u);
}

TEST(cResourcesLoad, UsReleasePassesOverAbsentShapeFilesAndReadsItsFrameTable) {
    GameFolderBuilder builder(3);
    builder.withoutShapeFile("BTTN.ENG").withoutShapeFile("CHOAM.ENG");
    for (GameFolderBuilder::ShapeFile& file : builder.shapeFiles) file.table = GameFileBuilder::ShpTable::Absolute16;
    LoadedFolder f{builder};
    ASSERT_FALSE(f.failure) << f.failure->line();
    cResources& r = *f.resources;
    EXPECT_EQ(fileNames(r), (std::vector<std::string>{"MOUSE.SHP", "SHAPES.SHP", "UNITS2.SHP", "UNITS1.SHP", "UNITS.SHP"}));
    EXPECT_EQ(r.shapeFiles()[1].first, 2);
    EXPECT_EQ(r.shapeCount(), 10u);
    SDL_Surface* wide = r.getShape(3, 0);  // SHAPES.SHP frame 1
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->w, 32);
    EXPECT_EQ(wide->h, 24);
    // The expected value follows the pattern the frames are filled with. At x=5, y=2 it is 1 + (5
    // + 6) % 15 = 12, and the pattern never yields the transparent index 0.
    EXPECT_EQ(pixel(wide, 5, 2), 1 + (5 + 3 * 2) % 15);
}

// Loads two folders that differ only in frame table form and compares orientation 0 of every
// shape, pixel by pixel. The streamed n names the shape that differs.
TEST(cResourcesLoad, BothFrameTableFormsGiveTheSameShapes) {
    GameFolderBuilder relative(3), absolute(3);
    for (GameFolderBuilder::ShapeFile& file : absolute.shapeFiles) file.table = GameFileBuilder::ShpTable::Absolute16;
    LoadedFolder a{relative}, b{absolute};
    ASSERT_FALSE(a.failure);
    ASSERT_FALSE(b.failure);
    ASSERT_EQ(a.resources->shapeCount(), b.resources->shapeCount());
    for (uint16_t n = 0; n < a.resources->shapeCount(); ++n) {
        SDL_Surface* x = a.resources->getShape(n, 0);
        SDL_Surface* y = b.resources->getShape(n, 0);
        ASSERT_EQ(x->w, y->w) << n;
        ASSERT_EQ(x->h, y->h) << n;
        for (int row = 0; row < x->h; ++row)
            for (int col = 0; col < x->w; ++col) ASSERT_EQ(pixel(x, col, row), pixel(y, col, row)) << n;
    }
}

// Unlike the passing case above, in this build a missing CHOAM.ENG fails the load, and the failure
// names that file.
TEST(cResourcesLoad, KnownBuildsNeedEveryShapeFile) {
    GameFolderBuilder builder(2);
    builder.withoutShapeFile("CHOAM.ENG");
    LoadedFolder f{builder};
    ASSERT_TRUE(f.failure);
    EXPECT_EQ(f.failure->kind, Kind::GraphicsMissing);
    EXPECT_EQ(f.failure->file, "CHOAM.ENG");
}

// Orientation 1 asks for the horizontal mirror. It is built on first request and cached, so a
// second call returns the same surface, and it keeps the size, colour key and palette. Orientation
// 2 returns the original surface.
TEST(cResourcesLoad, MirroredShapeIsMadeOnceWithEveryRowReversed) {
    LoadedFolder f{GameFolderBuilder()};
    ASSERT_FALSE(f.failure);
    cResources& r = *f.resources;
    SDL_Surface* original = r.getShape(3, 0);
    SDL_Surface* mirror = r.getShape(3, 1);
    ASSERT_NE(mirror, nullptr);
    EXPECT_NE(mirror, original);
    EXPECT_EQ(r.getShape(3, 1), mirror);
    ASSERT_EQ(mirror->w, original->w);
    ASSERT_EQ(mirror->h, original->h);
    for (int y = 0; y < original->h; ++y)
        for (int x = 0; x < original->w; ++x)
            ASSERT_EQ(pixel(mirror, original->w - 1 - x, y), pixel(original, x, y)) << x << "," << y;
    EXPECT_EQ(mirror->flags & SDL_SRCCOLORKEY, uint32_t(SDL_SRCCOLORKEY));
    EXPECT_EQ(mirror->format->colorkey, 0u);
    EXPECT_EQ(mirror->format->palette->colors[77].r, original->format->palette->colors[77].r);
    EXPECT_EQ(r.getShape(3, 2), original);
}

// Tile 17 is decoded once and then returned from the cache. Tile 32 is absent and gives null on
// repeated calls as well.
TEST(cResourcesLoad, TilesAndTileGroupsAreCachedIncludingAbsentTiles) {
    LoadedFolder f{GameFolderBuilder()};
    ASSERT_FALSE(f.failure);
    cResources& r = *f.resources;
    SDL_Surface* tile = r.getTile(17);  // pixel value 1 in sub-palette 1: colour index 17
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->w, 16);
    EXPECT_EQ(pixel(tile, 15, 15), 17);
    EXPECT_EQ(r.getTile(17), tile);
    EXPECT_EQ(r.getTile(32), nullptr);
    EXPECT_EQ(r.getTile(32), nullptr);

    // Groups are returned by reference, so the same address on the second call shows the group is
    // cached. Group 12 holds tiles 12 to 14, while group 27 holds none and comes back as an empty
    // vector.
    const std::vector<uint32_t>& group = r.getTileGroup(12);
    EXPECT_EQ(group, (std::vector<uint32_t>{12, 13, 14}));
    EXPECT_EQ(&r.getTileGroup(12), &group);
    EXPECT_TRUE(r.getTileGroup(27).empty());
}

// With index groups 9 and 10 set to {20, 21} and {30, 31}, landscapeTile and bloomTile are the
// first entry of each, 20 and 30. group6Tile and slabTile come from the builder's default index.
TEST(cResourcesLoad, SpecialTilesComeFromTheTileIndex) {
    GameFolderBuilder builder;
    builder.mapGroups[9] = {20, 21};
    builder.mapGroups[10] = {30, 31};
    LoadedFolder f{builder};
    ASSERT_FALSE(f.failure);
    EXPECT_EQ(f.resources->group6Tile(), 6);
    EXPECT_EQ(f.resources->slabTile(), 10);
    EXPECT_EQ(f.resources->landscapeTile(), 20);
    EXPECT_EQ(f.resources->bloomTile(), 30);
    EXPECT_EQ(f.resources->palette().size(), 256u);
}

// Each case damages one part of a default folder and expects a failure kind together with the name
// of the file to blame.
TEST(cResourcesLoad, MissingOrDamagedGraphicsAreNamed) {
    struct Case {
        const char* what;
        void (*damage)(GameFolderBuilder&);
        Kind kind;
        const char* file;
    };
    const Case cases[] = {
        {"no palette", [](GameFolderBuilder& b) { b.palette.clear(); }, Kind::GraphicsMissing, "IBM.PAL"},
        {"tile index too short", [](GameFolderBuilder& b) { b.mapGroups.assign(3, {}); }, Kind::GraphicsDamaged,
         "ICON.MAP"},
        {"shape file without frames",
         [](GameFolderBuilder& b) { b.shapeFiles[2].frames.clear(); }, Kind::GraphicsDamaged, "SHAPES.SHP"},
        // Shapes are decoded when first drawn, but a frame no reader could decode fails the start-up.
        {"shape frame of an unknown type", [](GameFolderBuilder& b) { b.shapeFiles[5].frames[1].type = 9; },
         Kind::GraphicsDamaged, "UNITS.SHP"},
    };
    for (const Case& c : cases) {
        GameFolderBuilder builder;
        c.damage(builder);
        LoadedFolder f{builder};
        ASSERT_TRUE(f.failure) << c.what;
        EXPECT_EQ(f.failure->kind, c.kind) << c.what;
        EXPECT_EQ(f.failure->file, c.file) << c.what << ": " << f.failure->line();
    }
}

// Skipped unless HALVEX_GAME_DATA names a folder. It checks that unit type 9's body shape number
// equals the first frame of UNITS2.SHP, the third listed file, and that this frame is 16 by 16.
TEST(cResourcesLoad, RealUsRelease) {
    const char* dir = std::getenv("HALVEX_GAME_DATA");
    if (!dir) GTEST_SKIP() << "HALVEX_GAME_DATA not set";
    cResources r(dir);
    std::optional<cStartupFailure> failure = r.load();
    ASSERT_FALSE(failure) << failure->line();
    EXPECT_EQ(fileNames(r), (std::vector<std::string>{"MOUSE.SHP", "SHAPES.SHP", "UNITS2.SHP", "UNITS1.SHP", "UNITS.SHP"}));
    SDL_Surface* tankBody = r.getShape(r.tables().unitType(9)->bodyShape, 0);
    ASSERT_NE(tankBody, nullptr);
    EXPECT_EQ(tankBody->w, 16);
    EXPECT_EQ(tankBody->h, 16);
    EXPECT_EQ(r.shapeFiles()[2].first, r.tables().unitType(9)->bodyShape);
    EXPECT_NE(r.getTile(r.landscapeTile()), nullptr);
}
