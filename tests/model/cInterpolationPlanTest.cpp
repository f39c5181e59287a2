#include "model/cInterpolationPlan.h"
#include "model/cMapGenerator.h"

#include "fixtures/GameLandscape.h"
#include "fixtures/SyntheticLandscape.h"

#include <gtest/gtest.h>

namespace {

// Pairs laid out as a game lays them out: the band's blocks go side by side
// up to the last column, whose block reaches past it; the last band, which
// reaches past the bottom row, goes one block at a time.
TEST(InterpolationPlanTest, BlocksOfAGameLikeLayoutGoSideBySide) {
    const cInterpolationPlan plan(fixtures::demoLandscapeTables().pairs);
    EXPECT_TRUE(plan.sideBySide());
    for (int band = 0; band < cInterpolationPlan::bands - 1; ++band)
        EXPECT_EQ(plan.blocksSideBySide(band), cInterpolationPlan::lanes - 1) << "band " << band;
    EXPECT_EQ(plan.blocksSideBySide(cInterpolationPlan::bands - 1), 0);
}

// Each block writes the corner of the next block before that block reads it:
// side by side, the next block would read the corner as it was.
TEST(InterpolationPlanTest, AnOrderThatMattersKeepsTheGamesOrder) {
    cLandscapeTables tables = fixtures::syntheticLandscapeTables();
    for (int set = 0; set < 2; ++set) {
        tables.pairs[set * cLandscapeTables::stampCount] = {0, 0, 4, 0};
        tables.pairs[set * cLandscapeTables::stampCount + 1] = {2, 0, 6, 0};
    }
    EXPECT_FALSE(cInterpolationPlan(tables.pairs).sideBySide());

    cMapGenerator gen(tables);
    gen.map()[0] = 0;
    gen.map()[4] = 12;
    gen.interpolate();
    // (0 + 12 + 1) >> 1 = 6 at column 2, then 3 at column 4, then the second
    // block averages that 3 with column 8.
    EXPECT_EQ(gen.map()[4], 3);
    EXPECT_EQ(gen.map()[6], 2);
}

TEST(InterpolationPlanTest, KnowsWhenTheTablesChanged) {
    cLandscapeTables tables = fixtures::demoLandscapeTables();
    const cInterpolationPlan plan(tables.pairs);
    EXPECT_TRUE(plan.madeFor(tables.pairs));
    tables.pairs[30].bx ^= 1;
    EXPECT_FALSE(plan.madeFor(tables.pairs));
}

} // namespace
