/*
 * Checks that a cScenario built over a synthetic game copies into an independent scenario, and
 * that it keeps only houses 0 to 5. Documents builds the shared start: a seed, credits, two units
 * stacked on cell 100, a structure on cell 300, a tile and a team. The copy must point its grid
 * cells and owners at its own objects. Destroying an edited copy must leave the original's
 * objects, grid and unmodified state as they were. placeObjectsAnew decides again which walls and
 * slabs reach the grid under the current map scale.
 */
#include "model/cScenario.h"

#include "fixtures/RenderWorld.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <gtest/gtest.h>

namespace {

constexpr uint16_t kTank = 9;
constexpr uint16_t kStructure = 7;

// A scenario on a synthetic game: no game files and no global state.
ExeImageBuilder withPlacedStructure() {
    ExeImageBuilder builder;
    // All three types end in group 7, which Documents fills with the one tile 144; type 1 serves
    // as the slab in the play-area test.
    builder.structure(kStructure, {"Small", "", 0, 0, 7});
    builder.structure(1, {"Slab", "", 0, 0, 7});
    builder.structure(cStructure::wallType, {"Wall", "", 0, 0, 7});
    return builder;
}

struct Documents {
    // Declared before original, so it is constructed first; original is built on it.
    fixtures::RenderWorld game{withPlacedStructure()};
    cScenario original{game};

    Documents() {
        game.groups[7] = {144};
        original.seed = 77;
        original.house(0).credits = 1200;
        // Health 256 marks this unit: the copy test finds it holding cell 100.
        original.house(0).addUnit(kTank, 256, 100, 64, 2);
        original.house(0).addUnit(kTank, 200, 100, 0, 3); // stacked: the first one holds the cell
        original.house(1).addStructure(kStructure, 256, 300);
        original.grid()[500].tile = 42;
        original.teams.push_back({1, "Harvester", 3, 4, 5});
    }
};

TEST(cScenario, CopyOwnsItsOwnObjectsOnItsOwnGrid) {
    Documents d;
    cScenario copy(d.original);
    EXPECT_EQ(copy.seed, 77);
    EXPECT_EQ(copy.house(0).credits, 1200);
    EXPECT_EQ(copy.teams, d.original.teams);
    EXPECT_EQ(copy.grid()[500].tile, 42);
    ASSERT_EQ(copy.house(0).units.size(), 2u);
    const cObject* holder = copy.grid()[100].occupant;
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder, d.original.grid()[100].occupant) << "the copy's cell holds the copy's unit";
    // The copy's objects name the copy's houses as owners, not the original's.
    EXPECT_EQ(holder->owner, &copy.house(0));
    EXPECT_EQ(holder->health, 256) << "the same one of the stacked units holds the cell";
    ASSERT_NE(copy.grid()[300].occupant, nullptr);
    EXPECT_EQ(copy.grid()[300].occupant->owner, &copy.house(1));
}

TEST(cScenario, EditingOrDestroyingOneLeavesTheOtherAsItWas) {
    Documents d;
    const cObject* unitBefore = d.original.grid()[100].occupant;
    {
        // On the heap and inside a block, so the copy is destroyed before the original is checked.
        auto copy = std::make_unique<cScenario>(d.original);
        copy->house(0).clearObjects();
        copy->house(1).clearObjects();
        copy->seed = 5;
        copy->house(0).credits = 1;
    }
    EXPECT_EQ(d.original.seed, 77);
    EXPECT_EQ(d.original.house(0).credits, 1200);
    EXPECT_EQ(d.original.house(0).units.size(), 2u);
    EXPECT_EQ(d.original.house(1).structures.size(), 1u);
    EXPECT_EQ(d.original.grid()[100].occupant, unitBefore);
    EXPECT_NE(d.original.grid()[300].occupant, nullptr);
    // Neither copying nor the copy's edits mark the original as modified.
    EXPECT_FALSE(d.original.modified());
}

// The game places no wall or slab outside the play area of the map scale; the
// scenario keeps them, and a new map scale decides again.
TEST(cScenario, WallsAndSlabsOutsideThePlayAreaAreKeptButNotPlaced) {
    Documents d;
    cScenario& s = d.original;
    s.mapScale = 1;
    s.placeObjectsAnew(); // columns and rows 16-47
    // Column 10 of row 20 lies left of the scale-1 play area; column 20 lies inside it.
    const uint16_t outside = 20 * 64 + 10;
    const uint16_t inside = 20 * 64 + 20;
    s.house(0).addStructure(cStructure::wallType, 256, outside);
    // Type 1 is a slab: it shows as an overlay tile, not as an occupant.
    s.house(0).addStructure(1, 256, outside + 1);
    s.house(0).addStructure(cStructure::wallType, 256, inside);
    s.house(0).addStructure(kStructure, 256, outside + 64);

    EXPECT_EQ(s.grid()[outside].occupant, nullptr);
    EXPECT_EQ(s.grid()[outside + 1].overlayTile, cMapCell::noOverlay);
    EXPECT_NE(s.grid()[inside].occupant, nullptr);
    EXPECT_NE(s.grid()[outside + 64].occupant, nullptr) << "other structures are placed anywhere";
    EXPECT_EQ(s.house(0).structures.size(), 4u) << "kept in the scenario";

    s.mapScale = 0;
    s.placeObjectsAnew();
    EXPECT_NE(s.grid()[outside].occupant, nullptr);
    EXPECT_NE(s.grid()[outside + 1].overlayTile, cMapCell::noOverlay);
    s.mapScale = 1;
    s.placeObjectsAnew();
    EXPECT_EQ(s.grid()[outside].occupant, nullptr);
    // Cell 100 is row 1, column 36, outside the scale-1 rows, yet its unit is still placed.
    EXPECT_NE(s.grid()[100].occupant, nullptr) << "units stay on their cells";
}

TEST(cScenario, OnlyHousesZeroToFiveExist) {
    Documents d;
    // An index one past each end of 0 to 5 must throw std::out_of_range.
    EXPECT_THROW(d.original.house(6), std::out_of_range);
    EXPECT_THROW(d.original.house(-1), std::out_of_range);
}

} // namespace
