#include "model/cMapGrid.h"

#include "model/cMapGenerator.h"
#include "model/cMapList.h"

#include "fixtures/SyntheticLandscape.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using fixtures::landscapeTile;

constexpr int loneSpice = 49;
constexpr int thickSpice = 65;

// A structure as the grid sees it: an occupant of kind Structure.
class StubStructure : public cObject {
public:
    explicit StubStructure(uint16_t type) : cObject(Kind::Structure) { typeIndex = type; }
    bool occupy(cObject*) override { return true; }
};

class StubUnit : public cObject {
public:
    StubUnit() : cObject(Kind::Unit) {}
    bool occupy(cObject*) override { return false; }
};

class MapGridTest : public ::testing::Test {
protected:
    cLandscapeTables tables = fixtures::syntheticLandscapeTables();
    std::unique_ptr<cMapGrid> grid = std::make_unique<cMapGrid>(tables);
    cMapGenerator gen{tables};

    void fillSand() {
        for (int i = 0; i < cMapGrid::cells; ++i)
            (*grid)[i].tile = landscapeTile(0);
    }
    int tileAt(int row, int column) const { return (*grid)[row * 64 + column].tile; }
};

TEST_F(MapGridTest, LandscapeTypeFollowsTheTileClasses) {
    StubStructure structure(5);
    struct Case {
        int tile, overlay;
        cObject* occupant;
        uint16_t expected;
    };
    const Case cases[] = {
        {landscapeTile(0), -1, nullptr, 0},
        {landscapeTile(20), -1, nullptr, 2},
        {landscapeTile(40), -1, nullptr, 6},
        {landscapeTile(50), -1, nullptr, 8},
        {landscapeTile(70), -1, nullptr, 9},
        {landscapeTile(0), 5, nullptr, 10},                       // slab
        {landscapeTile(0), 7, nullptr, 14},                       // bloom
        {landscapeTile(0), 8, nullptr, 14},                       // special
        {landscapeTile(0), 11, nullptr, 11},                      // wall tiles after group6Tile
        {landscapeTile(0), 10, nullptr, 4},                       // group6Tile itself is not a wall
        {landscapeTile(0), -1, &structure, 12},
        {276, -1, nullptr, 13},                                   // (276 >> 1) & 0x7F = group6Tile
        {landscapeTile(0) + 512, -1, nullptr, 0},                 // only 9 bits count
        {landscapeTile(83), -1, nullptr, 4},                      // past the landscape tiles
        {99, -1, nullptr, 4},                                     // before them
    };
    for (const Case& c : cases) {
        cMapCell& cell = (*grid)[300];
        cell.tile = c.tile;
        cell.overlayTile = c.overlay;
        cell.occupant = c.occupant;
        EXPECT_EQ(grid->landscapeTypeAt(300), c.expected) << "tile " << c.tile << " overlay " << c.overlay;
    }
    EXPECT_EQ(grid->landscapeTypeAt(4096), 0);
    (*grid)[300].occupant = nullptr;
}

TEST_F(MapGridTest, SetSpiceMakesLoneSpiceOnSandAndThickOnSpice) {
    fillSand();
    grid->setSpiceAt(10 * 64 + 10);
    EXPECT_EQ(tileAt(10, 10), landscapeTile(loneSpice));
    grid->setSpiceAt(10 * 64 + 11);
    EXPECT_EQ(tileAt(10, 10), landscapeTile(loneSpice + 2));   // joined on the right
    EXPECT_EQ(tileAt(10, 11), landscapeTile(loneSpice + 8));
    grid->setSpiceAt(10 * 64 + 10);
    EXPECT_EQ(tileAt(10, 10), landscapeTile(thickSpice));      // thick spice joins only thick spice
    EXPECT_EQ(tileAt(10, 11), landscapeTile(loneSpice + 8));   // lone spice joins thick spice too

    // Thick spice, rock and overlaid cells are left alone.
    grid->setSpiceAt(10 * 64 + 10);
    EXPECT_EQ(tileAt(10, 10), landscapeTile(thickSpice));
    (*grid)[500].tile = landscapeTile(3);
    grid->setSpiceAt(500);
    EXPECT_EQ((*grid)[500].tile, landscapeTile(3));
    (*grid)[600].overlayTile = tables.bloomTile;
    grid->setSpiceAt(600);
    EXPECT_EQ((*grid)[600].tile, landscapeTile(0));
    grid->setSpiceAt(4096);
}

TEST_F(MapGridTest, SpiceEdgesWrapAcrossRowEnds) {
    fillSand();
    grid->setSpiceAt(1 * 64 + 63);
    grid->setSpiceAt(2 * 64 + 0);
    // The cell right of the last column is the first cell of the next row.
    EXPECT_EQ(tileAt(1, 63), landscapeTile(loneSpice + 2));
    EXPECT_EQ(tileAt(2, 0), landscapeTile(loneSpice + 8));
    // Below the bottom row is the top row.
    grid->setSpiceAt(63 * 64 + 5);
    grid->setSpiceAt(0 * 64 + 5);
    EXPECT_EQ(tileAt(0, 5), landscapeTile(loneSpice));
    EXPECT_EQ(tileAt(63, 5), landscapeTile(loneSpice));
}

TEST_F(MapGridTest, SpiceFieldIsADiscWithAThickCentreAndDrawsOnTheGenerator) {
    fillSand();
    gen.seedWith(12345);
    cMapGenerator expected = gen;
    grid->addSpiceField(20 * 64 + 20, gen);

    int spice = 0;
    for (int i = 0; i < cMapGrid::cells; ++i)
        spice += grid->landscapeTypeAt(i) == 8 || grid->landscapeTypeAt(i) == 9;
    EXPECT_GE(spice, 61);   // every cell of distance below 5
    EXPECT_LT(spice, 61 + 28);
    EXPECT_EQ(grid->landscapeTypeAt(20 * 64 + 20), 9);
    EXPECT_EQ(grid->landscapeTypeAt(20 * 64 + 24), 8);
    EXPECT_EQ(grid->landscapeTypeAt(20 * 64 + 26), 0);
    // One draw for each of the 28 cells at distance exactly 5.
    for (int i = 0; i < 28; ++i)
        expected.random();
    EXPECT_EQ(gen.state(), expected.state());
}

TEST_F(MapGridTest, ListEntriesFollowTheGame) {
    struct Case {
        const char* text;
        std::vector<uint16_t> cells;
    };
    const Case cases[] = {
        {"", {}},
        {"0", {0}},
        {"5,,7,", {5, 7}},
        {" ,12", {0, 12}},
        {"4095,4096,70000,-1,65536", {4095, 0}},
        {"12abc, 13", {12, 13}},
        {"99999999999999999999999", {}},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> seen;
        cMapList::forEachCell(c.text, [&](uint16_t p) { seen.push_back(p); });
        EXPECT_EQ(seen, c.cells) << c.text;
    }
    EXPECT_EQ(cMapList::outOfMapEntries("1,4096,,70000,-1"), (std::vector<std::string>{"4096", "70000", "-1"}));
}

TEST_F(MapGridTest, BuildAppliesBloomsThenFieldsThenSpecials) {
    grid->build(gen, 40000, "", "", "");
    cMapGrid plain(tables);
    for (int i = 0; i < cMapGrid::cells; ++i)
        plain[i].tile = (*grid)[i].tile;

    // A bloom in the middle of a field keeps its ground; a special on the
    // field's centre shows over thick spice.
    const uint16_t centre = 30 * 64 + 30;
    grid->build(gen, 40000, "1950,0", "1951", "1950");
    EXPECT_EQ(gen.seed(), -25536);
    EXPECT_EQ((*grid)[1951].overlayTile, tables.bloomTile);
    EXPECT_EQ((*grid)[1951].tile, plain[1951].tile);
    EXPECT_EQ((*grid)[centre].overlayTile, tables.bloomTile + 1);
    EXPECT_EQ(grid->landscapeTypeAt(centre), cMapGrid::landscapeBloom);
    (*grid)[centre].overlayTile = -1;
    EXPECT_EQ(grid->landscapeTypeAt(centre), 9);

    // The entry "0" is cell 0 like any other: its field draws random numbers.
    cMapGenerator fresh(tables);
    fresh.generate(40000);
    grid->build(gen, 40000, "0", "", "");
    EXPECT_NE(gen.state(), fresh.state());
}

TEST_F(MapGridTest, FieldsContinueTheGeneratorSoTheirOrderMatters) {
    cMapGrid other(tables);
    cMapGenerator otherGen(tables);
    grid->build(gen, 777, "1000,1010", "", "");
    other.build(otherGen, 777, "1010,1000", "", "");
    bool differs = false;
    for (int i = 0; i < cMapGrid::cells; ++i)
        differs |= (*grid)[i].tile != other[i].tile;
    EXPECT_TRUE(differs);
    cMapGenerator fresh(tables);
    fresh.generate(777);
    EXPECT_NE(gen.state(), fresh.state());
}

TEST_F(MapGridTest, RebuildKeepsOverlaysAndOccupants) {
    StubStructure structure(5);
    StubUnit unit;
    grid->build(gen, 5, "", "100", "");
    (*grid)[200].overlayTile = 42;
    (*grid)[200].occupant = &structure;
    (*grid)[100].occupant = &unit;
    // The bloom is gone from the list; the caller clears its cell, the rest stays.
    grid->build(gen, 5, "", "", "");
    EXPECT_EQ((*grid)[100].overlayTile, tables.bloomTile);
    EXPECT_EQ((*grid)[100].occupant, &unit);
    EXPECT_EQ((*grid)[200].overlayTile, 42);
    EXPECT_EQ((*grid)[200].occupant, &structure);
    // A field does not cover a structure's cell.
    const int before = (*grid)[200].tile;
    grid->build(gen, 5, "200", "", "");
    EXPECT_EQ((*grid)[200].tile, before);
    (*grid)[200].occupant = nullptr;
    (*grid)[100].occupant = nullptr;
}

} // namespace
