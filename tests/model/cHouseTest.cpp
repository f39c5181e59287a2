/*
 * Tests cHouse placing units and structures on a 64 x 64 map grid through a fake cHouseContext.
 * The fake supplies types built from a synthetic executable image, numbered tile groups, landscape
 * tables and the grid itself. The tests check the walking order of objects, which object a cell
 * keeps as occupant, which overlay tile and frame a structure shows on its layout, how concrete
 * and walls differ from other structures, and that removing or clearing objects restores the
 * cells. The HouseTest fixture owns one FakeContext and one house of index 0 wired to it.
 */
#include "model/cHouse.h"

#include "game/cGameExe.h"
#include "model/cHouseContext.h"
#include "game/cHouseType.h"
#include "model/cMapGrid.h"
#include "model/cStructure.h"
#include "game/cStructureType.h"
#include "model/cUnit.h"
#include "game/cUnitType.h"

#include "fixtures/ExeImageBuilder.h"
#include "fixtures/SyntheticLandscape.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The tile the context reports for slabs; concrete cells are checked against it.
constexpr uint16_t kSlabTile = 5;
// Base of the wall tiles: a wall's overlay is this value plus 1 plus the index its neighbours
// select.
constexpr uint16_t kGroup6Tile = 10;

// Indices under which buildExe registers each structure type.
enum StructureTypes : uint16_t { Concrete = 0, Concrete4 = 1, Palace = 2, Windtrap = 9, Outpost = 5, Wall = 14 };

// Structure types on layouts 0 (one cell), 1 (2 x 2) and 2 (3 x 3); tile
// group g holds the tiles g * 100, g * 100 + 1, ...
std::vector<uint8_t> buildExe() {
    // Layout entries are cell offsets on the 64-wide grid, so 1 is one cell right and 64 one cell
    // down. In each structure entry the fourth field is the layout and the last the tile group;
    // Outpost's 0xFFFF names a group the context does not fill.
    ExeImageBuilder b;
    b.layout(0, {0}).layout(1, {0, 1, 64, 65}).layout(2, {0, 1, 2, 64, 65, 66, 128, 129, 130});
    b.structure(Concrete, {"Concrete", "", 0, 0, 2});
    b.structure(Concrete4, {"Concrete4", "", 0, 1, 3});
    b.structure(Palace, {"Palace", "", 0, 2, 4});
    b.structure(Windtrap, {"Windtrap", "", 0, 1, 5});
    b.structure(Outpost, {"Outpost", "", 0, 1, 0xFFFF});
    b.structure(Wall, {"Wall", "", 0, 0, 6});
    b.house(0, {"Atreides", 144, 'A', ""});
    b.house(1, {"Harkonnen", 160, 'H', ""});
    return b.build();
}

class FakeContext : public cHouseContext {
public:
    FakeContext() : exe(buildExe()) {
        // Runs before any type is built from the image.
        exe.matchVersion();
        // Frames follow from tile count over layout cells: group 2 gives 2 / 1 = 2 frames for
        // Concrete, group 5 gives 8 / 4 = 2 for Windtrap, group 4 gives 36 / 9 = 4 for Palace.
        groups[2] = tilesOf(2, 2);     // two frames of one cell
        groups[3] = tilesOf(3, 4);
        groups[4] = tilesOf(4, 36);    // four frames of nine cells
        groups[5] = tilesOf(5, 8);
        groups[6] = tilesOf(6, 1);
    }

    // Indexes past a type's count give nullptr, which the house turns into a refused add.
    const cHouseType* houseType(uint16_t index) override {
        return index < cHouseType::count ? &cached(houses, index) : nullptr;
    }
    const cUnitType* unitType(uint16_t index) override {
        return index < cUnitType::count ? &cached(units, index) : nullptr;
    }
    const cStructureType* structureType(uint16_t index) override {
        return index < cStructureType::count ? &cached(structures, index) : nullptr;
    }
    // operator[] inserts an empty vector for a group never filled, such as 0xFFFF, so such a
    // structure gets no tiles.
    const std::vector<uint32_t>& tileGroup(uint16_t group) override { return groups[group]; }
    uint16_t layoutTileCount(uint16_t layout) override { return exe.layoutTileCount(layout); }
    uint16_t layoutTile(uint16_t layout, uint16_t k) override { return exe.layoutTile(layout, k); }
    uint16_t slabTile() override { return kSlabTile; }
    uint16_t group6Tile() override { return kGroup6Tile; }
    cMapGrid* grid() override { return &map; }
    const cLandscapeTables& landscapeTables() override { return tables; }
    // The whole 64 x 64 map is the play area for every house.
    cPlayArea playArea(int) override { return {0, 0, 64, 64}; }
    bool inPlayArea(uint16_t position) override { return playArea(0).holds(position); }
    // Ids start at 1 and grow by one with each call.
    cObjectId newObjectId() override { return nextObjectId++; }
    cObjectId nextObjectId = 1;

    cGameExe exe;
    cLandscapeTables tables = fixtures::syntheticLandscapeTables();
    // Declared after tables, so the grid is built from tables that are already filled.
    cMapGrid map{tables};

private:
    static std::vector<uint32_t> tilesOf(uint32_t group, uint32_t count) {
        std::vector<uint32_t> tiles;
        for (uint32_t i = 0; i < count; ++i)
            tiles.push_back(group * 100 + i);
        return tiles;
    }
    // Builds each type from the image on its first request and keeps it, so repeated requests
    // return the same object.
    template <typename T>
    T& cached(std::map<uint16_t, std::unique_ptr<T>>& cache, uint16_t index) {
        auto& slot = cache[index];
        if (!slot)
            slot = std::make_unique<T>(exe, index);
        return *slot;
    }

    std::map<uint16_t, std::unique_ptr<cHouseType>> houses;
    std::map<uint16_t, std::unique_ptr<cUnitType>> units;
    std::map<uint16_t, std::unique_ptr<cStructureType>> structures;
    std::map<uint16_t, std::vector<uint32_t>> groups;
};

class HouseTest : public ::testing::Test {
protected:
    FakeContext context;
    cMapGrid& grid = context.map;
    // Declared after context, which the house keeps using; index 0 is Atreides in buildExe.
    cHouse house{0, context};

    // Cell index on the 64-wide grid: row * 64 + column.
    cMapCell& cell(int row, int column) { return grid[row * 64 + column]; }
};

TEST_F(HouseTest, ObjectsWalkByTypeThenInsertion) {
    cUnit* a = house.addUnit(5, 256, 100, 0, 0);
    cUnit* b = house.addUnit(5, 256, 101, 0, 0);
    cUnit* c = house.addUnit(2, 256, 102, 0, 0);
    std::vector<cUnit*> order;
    for (auto& entry : house.units)
        order.push_back(entry.second.get());
    // Type 2 walks before type 5; within type 5, a and b keep their insertion order.
    EXPECT_EQ(order, (std::vector<cUnit*>{c, a, b}));
    // Unit type 27 and structure type 19 are refused with nullptr and take no cell.
    EXPECT_EQ(house.addUnit(27, 256, 103, 0, 0), nullptr);
    EXPECT_EQ(house.addStructure(19, 256, 103), nullptr);
    EXPECT_EQ(grid[103].occupant, nullptr);
}

TEST_F(HouseTest, UnitTakesItsFieldsAndCell) {
    cUnit* unit = house.addUnit(3, 200, 300, 0x2C, 7);
    // The orientation argument fills the last two slots; the first stays 0.
    EXPECT_EQ(unit->bodyOrientation, (std::array<uint8_t, 3>{0, 0x2C, 0x2C}));
    EXPECT_EQ(unit->turretOrientation, unit->bodyOrientation);
    EXPECT_EQ(unit->action, 7);
    EXPECT_EQ(unit->health, 200);
    EXPECT_EQ(unit->owner, &house);
    EXPECT_EQ(grid[300].occupant, unit);

    // makeUnit hands out a unit the house does not hold; off the map it takes no cell, and
    // destroying it leaves the house unchanged.
    std::unique_ptr<cUnit> pending = house.makeUnit(3, 256, cObject::offMap, 0, 0);
    EXPECT_TRUE(house.units.size() == 1);
    pending.reset();
    house.removeUnit(unit);
    EXPECT_EQ(grid[300].occupant, nullptr);
    EXPECT_TRUE(house.units.empty());
}

TEST_F(HouseTest, StructuresShowTheirFramesOnTheirLayout) {
    cStructure* palace = house.addStructure(Palace, 256, 10 * 64 + 10);
    cStructure* windtrap = house.addStructure(Windtrap, 256, 20 * 64 + 20);
    EXPECT_EQ(palace->frames, 4);
    EXPECT_EQ(palace->tilesPerFrame, 9);
    // Placed or read from a file alike: frame 2 of more, else the last.
    EXPECT_EQ(palace->frame, 2);
    EXPECT_EQ(cell(10, 10).overlayTile, 400 + 18);
    EXPECT_EQ(cell(12, 12).overlayTile, 400 + 26);
    EXPECT_EQ(cell(12, 12).occupant, palace);
    EXPECT_EQ(grid.landscapeTypeAt(11 * 64 + 11), 12);
    // Windtrap has only frames 0 and 1, so it takes the last, tiles 4 to 7; cell (21, 21) is its
    // fourth cell, 500 + 4 + 3.
    EXPECT_EQ(windtrap->frame, 1);
    EXPECT_EQ(cell(21, 21).overlayTile, 500 + 7);

    house.removeStructure(palace);
    // Removal sets the overlay back to -1 and clears the occupant.
    EXPECT_EQ(cell(11, 11).overlayTile, -1);
    EXPECT_EQ(cell(11, 11).occupant, nullptr);
    EXPECT_EQ(house.structures.size(), 1u);
}

TEST_F(HouseTest, SlabsNoTileGroupAndTheMapEdge) {
    house.addStructure(Concrete4, 256, 30 * 64 + 30);
    // Concrete4 cells show the context's slab tile, not tiles from its own group 3.
    for (int p : {30 * 64 + 30, 30 * 64 + 31, 31 * 64 + 30, 31 * 64 + 31})
        EXPECT_EQ(grid[p].overlayTile, kSlabTile);
    EXPECT_EQ(grid.landscapeTypeAt(30 * 64 + 30), 10);

    cStructure* outpost = house.addStructure(Outpost, 256, 40 * 64 + 40);
    // With no tiles the outpost has 0 frames and takes no cell.
    EXPECT_EQ(outpost->frames, 0);
    EXPECT_EQ(cell(40, 40).occupant, nullptr);

    // A layout reaching past the last cell places only what lies on the map.
    cStructure* corner = house.addStructure(Windtrap, 256, 4095);
    EXPECT_EQ(grid[4095].occupant, corner);
    house.removeStructure(corner);
    EXPECT_EQ(grid[4095].occupant, nullptr);
}

TEST_F(HouseTest, CellsKeepTheirFirstOccupant) {
    cUnit* first = house.addUnit(1, 256, 500, 0, 0);
    // The second unit is still added to the house, but the cell keeps the first.
    cUnit* second = house.addUnit(2, 256, 500, 0, 0);
    EXPECT_EQ(grid[500].occupant, first);
    EXPECT_EQ(house.units.size(), 2u);
    // The refused unit leaves without taking the cell from the first.
    house.removeUnit(second);
    EXPECT_EQ(grid[500].occupant, first);

    cStructure* palace = house.addStructure(Palace, 256, 600);
    // Cell 601 lies inside the palace's 3 x 3 layout placed at 600, so the unit never takes it.
    cUnit* visitor = house.addUnit(1, 256, 601, 0, 0);
    EXPECT_EQ(grid[601].occupant, palace);
    house.removeUnit(visitor);
    EXPECT_EQ(grid[601].occupant, palace);
}

TEST_F(HouseTest, ConcreteNeverTakesACellFromAUnit) {
    // Unit first, slab second.
    cUnit* early = house.addUnit(1, 256, 700, 0, 0);
    // Concrete4 at 700 covers 700, 701, 764 and 765; cell 700 gets the slab tile but keeps the
    // unit as occupant.
    cStructure* slab = house.addStructure(Concrete4, 256, 700);
    EXPECT_EQ(grid[700].occupant, early);
    EXPECT_EQ(grid[700].overlayTile, kSlabTile);
    EXPECT_EQ(grid[701].occupant, slab);
    // Slab first, unit second.
    cUnit* late = house.addUnit(1, 256, 701, 0, 0);
    EXPECT_EQ(grid[701].occupant, late);
    cStructure* single = house.addStructure(Concrete, 256, 800);
    cUnit* onSingle = house.addUnit(1, 256, 800, 0, 0);
    EXPECT_EQ(grid[800].occupant, onSingle);
    // A single Concrete uses group 2 (tiles 200 and 201); its last frame, 1, shows 201 even under
    // a unit.
    EXPECT_EQ(grid[800].overlayTile, 200 + 1);
    EXPECT_EQ(single->frame, 1);

    // The slab goes, the units stay.
    house.removeStructure(slab);
    EXPECT_EQ(grid[700].occupant, early);
    EXPECT_EQ(grid[701].occupant, late);
    // 764 was one of the slab's own cells, so removal empties it.
    EXPECT_EQ(grid[764].occupant, nullptr);
    // Other structures still take the cells of units placed before them.
    cUnit* under = house.addUnit(1, 256, 900, 0, 0);
    cStructure* palace = house.addStructure(Palace, 256, 900);
    EXPECT_EQ(grid[900].occupant, palace);
    EXPECT_NE(under, nullptr);
}

TEST_F(HouseTest, WallsJoinTheirNeighbours) {
    // Each wall picks an index by its walled neighbours, with bits as the comments below give
    // them: above 1, right 2, below 4, left 8. All four joined is 15, which selects 11.
    const auto wallTile = [](int t) { return kGroup6Tile + 1 + t; };
    // A plus sign: centre joined on all four sides.
    const int c = 10 * 64 + 10;
    for (int p : {c, c - 64, c + 1, c + 64, c - 1})
        house.addStructure(Wall, 256, static_cast<uint16_t>(p));
    EXPECT_EQ(grid[c].overlayTile, wallTile(11));
    EXPECT_EQ(grid[c - 64].overlayTile, wallTile(3));   // joined below only: T[4]
    EXPECT_EQ(grid[c + 1].overlayTile, wallTile(1));    // left only: T[8]
    EXPECT_EQ(grid[c + 64].overlayTile, wallTile(3));   // above only: T[1]
    EXPECT_EQ(grid[c - 1].overlayTile, wallTile(1));    // right only: T[2]
    // Closing a corner above right updates both walls beside it.
    house.addStructure(Wall, 256, static_cast<uint16_t>(c - 63));
    EXPECT_EQ(grid[c - 63].overlayTile, wallTile(8));   // below and left: T[12]
    EXPECT_EQ(grid[c + 1].overlayTile, wallTile(6));    // above and left: T[9]
    EXPECT_EQ(grid[c - 64].overlayTile, wallTile(4));   // right and below: T[6]
    EXPECT_EQ(grid.landscapeTypeAt(c), 11);

    // Deleting the centre updates its four neighbours.
    house.removeStructure(static_cast<cStructure*>(grid[c].occupant));
    EXPECT_EQ(grid[c].overlayTile, -1);
    EXPECT_EQ(grid[c - 64].overlayTile, wallTile(1));
    EXPECT_EQ(grid[c + 1].overlayTile, wallTile(3));
    EXPECT_EQ(grid[c + 64].overlayTile, wallTile(0));
    EXPECT_EQ(grid[c - 1].overlayTile, wallTile(0));

    // Walls do not join across the edge of the map.
    house.addStructure(Wall, 256, 64 + 63);
    house.addStructure(Wall, 256, 128);
    EXPECT_EQ(grid[64 + 63].overlayTile, wallTile(0));
    EXPECT_EQ(grid[128].overlayTile, wallTile(0));
}

TEST_F(HouseTest, ClearObjectsEmptiesTheMapButKeepsSettings) {
    house.credits = 1000;
    house.addUnit(1, 256, 1000, 0, 0);
    house.addStructure(Palace, 256, 1100);
    // Removes every unit and structure and restores their cells; house settings such as credits
    // stay.
    house.clearObjects();
    EXPECT_TRUE(house.units.empty());
    EXPECT_TRUE(house.structures.empty());
    EXPECT_EQ(grid[1000].occupant, nullptr);
    EXPECT_EQ(grid[1100].occupant, nullptr);
    EXPECT_EQ(grid[1100].overlayTile, -1);
    EXPECT_EQ(house.credits, 1000);
}

} // namespace
