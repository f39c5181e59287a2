#include "model/cMapGenerator.h"

#include "fixtures/SyntheticLandscape.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MapGeneratorTest : public ::testing::Test {
protected:
    cLandscapeTables tables = fixtures::syntheticLandscapeTables();
    cMapGenerator gen{tables};

    void fillMap(uint8_t value) { std::fill(gen.map().begin(), gen.map().begin() + cMapGenerator::cells, value); }
    uint8_t& cell(int row, int column) { return gen.map()[row * 64 + column]; }

    // A generator state whose next two draws give these values (masked as classify masks them).
    void findStateDrawing(int rockDraw, int driftDraw) {
        for (int seed = 0; seed < 65536; ++seed) {
            cMapGenerator probe(tables);
            probe.seedWith(seed);
            if ((probe.random() & 0x0F) == rockDraw && (probe.random() & 0x03) == driftDraw) {
                gen.seedWith(seed);
                return;
            }
        }
        FAIL() << "no seed draws " << rockDraw << ", " << driftDraw;
    }
};

TEST_F(MapGeneratorTest, SeedTakesLow16BitsSignedAndSequenceFollowsTheGame) {
    cMapGenerator other(tables);
    gen.seedWith(40000);
    other.seedWith(-25536);
    EXPECT_EQ(gen.seed(), -25536);
    EXPECT_EQ(gen.state(), (std::array<uint8_t, 3>{0x40, 0x9C, 0xFF}));
    EXPECT_EQ(other.state(), gen.state());
    // Worked by hand from the shift-register rule.
    EXPECT_EQ(gen.random(), 0x19);
    EXPECT_EQ(gen.state(), (std::array<uint8_t, 3>{0x20, 0x39, 0xFE}));
    EXPECT_EQ(gen.random(), 0xE3);

    gen.seedWith(0x1234);
    EXPECT_EQ(gen.state(), (std::array<uint8_t, 3>{0x34, 0x12, 0x00}));
}

TEST_F(MapGeneratorTest, CoarseStampsAreClampedToTheCoarseBuffer) {
    gen.seedWith(7);
    gen.coarseHeights();
    auto& h = gen.coarse();
    EXPECT_TRUE(std::all_of(h.begin(), h.end(), [](uint8_t v) { return v <= 10; }));
    EXPECT_EQ(h[272], 0);

    // Offsets of -128 reach at most entry 127; below the start they hit entry 0.
    tables.stampOffsets.fill(-128);
    h.fill(5);
    for (int i = 0; i < 20; ++i)
        gen.flatten();
    EXPECT_TRUE(std::all_of(h.begin() + 128, h.end(), [](uint8_t v) { return v == 5; }));
    EXPECT_LE(h[0], 3);
}

TEST_F(MapGeneratorTest, CoarseGridLandsOnEveryFourthCell) {
    auto& h = gen.coarse();
    for (int i = 0; i < 273; ++i)
        h[i] = static_cast<uint8_t>(i % 16 + 16);
    gen.placeCoarse();
    EXPECT_EQ(cell(0, 0), 0);
    EXPECT_EQ(cell(0, 4), 1);
    EXPECT_EQ(cell(4, 0), 0);   // H[16] = 32, low nibble 0
    EXPECT_EQ(cell(60, 60), 15);
    EXPECT_EQ(cell(1, 1), 0);
}

TEST_F(MapGeneratorTest, InterpolationAveragesPairsAndWrapsAtTheRightEdge) {
    // Both sets: the midpoint of a cell and the coarse cell four to its right.
    tables.pairs[0] = {0, 0, 4, 0};
    tables.pairs[21] = {0, 0, 4, 0};
    // Set 0 also reaches below the bottom row, which must be skipped.
    tables.pairs[1] = {0, 4, 0, 4};
    cell(0, 0) = 3;
    cell(0, 4) = 6;
    cell(0, 60) = 9;
    gen.interpolate();
    EXPECT_EQ(cell(0, 2), 5);    // (3 + 6 + 1) >> 1
    EXPECT_EQ(cell(0, 62), 6);   // the right neighbour of column 60 is column 0 of the same row
    EXPECT_EQ(cell(60, 2), 0);
}

TEST_F(MapGeneratorTest, SmoothingCountsOutsideNeighboursAsTheCellItself) {
    cell(0, 0) = 9;
    cell(10, 10) = 9;
    gen.smooth();
    EXPECT_EQ(cell(0, 0), 6);    // five outside neighbours count 9 each, plus itself
    EXPECT_EQ(cell(0, 1), 1);
    EXPECT_EQ(cell(1, 1), 1);
    EXPECT_EQ(cell(10, 10), 1);
    EXPECT_EQ(cell(11, 11), 1);
    EXPECT_EQ(cell(12, 12), 0);
}

TEST_F(MapGeneratorTest, ClassifyKeepsDriftBelowRock) {
    struct Case {
        int rockDraw, driftDraw;
        std::array<uint8_t, 16> expected;   // landscape for heights 0..15
    };
    const Case cases[] = {
        // rock 8, drift drawn as 0: the game lowers it to rock - 3 = 5.
        {3, 0, {2, 2, 2, 2, 2, 2, 0, 0, 4, 4, 4, 4, 4, 6, 6, 6}},
        // rock 12 (15 lowered), mountain 16, drift 1.
        {15, 2, {2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4}},
        // rock 10, drift 2.
        {10, 3, {2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 6}},
    };
    for (const Case& c : cases) {
        findStateDrawing(c.rockDraw, c.driftDraw);
        for (int i = 0; i < cMapGenerator::cells; ++i)
            gen.map()[i] = static_cast<uint8_t>(i % 16);
        gen.classify();
        for (int v = 0; v < 16; ++v)
            EXPECT_EQ(gen.map()[v], c.expected[v]) << "rock draw " << c.rockDraw << ", height " << v;
    }
}

TEST_F(MapGeneratorTest, SpiceOnCellThickensAndRespectsTheLandscape) {
    fillMap(0);
    gen.addSpiceOnCell(100);
    EXPECT_EQ(gen.map()[100], 8);
    cell(5, 5) = 4;
    gen.addSpiceOnCell(5 * 64 + 5);
    EXPECT_EQ(cell(5, 5), 4);

    // Thick spice spreads lone spice around it but keeps thick neighbours.
    cell(20, 20) = 8;
    cell(19, 21) = 9;
    gen.addSpiceOnCell(20 * 64 + 20);
    EXPECT_EQ(cell(20, 20), 9);
    EXPECT_EQ(cell(19, 19), 8);
    EXPECT_EQ(cell(21, 21), 8);
    EXPECT_EQ(cell(19, 21), 9);
    EXPECT_EQ(cell(22, 22), 0);

    // A neighbour that cannot hold spice turns the centre back to lone spice.
    cell(30, 30) = 8;
    cell(31, 31) = 4;
    gen.addSpiceOnCell(30 * 64 + 30);
    EXPECT_EQ(cell(30, 30), 8);
    EXPECT_EQ(cell(31, 31), 4);
}

TEST_F(MapGeneratorTest, SpiceOnTheLastColumnSpillsAsTheGameCombinesRowAndColumn) {
    fillMap(0);
    cell(2, 63) = 8;
    gen.addSpiceOnCell(2 * 64 + 63);
    EXPECT_EQ(cell(1, 0), 8);   // row 1 | column 64 = cell 64
    EXPECT_EQ(cell(3, 0), 8);   // rows 2 and 3 | column 64 = cell 192
    EXPECT_EQ(cell(2, 0), 0);
}

TEST_F(MapGeneratorTest, MoveRandomlyStaysOnTheMap) {
    gen.seedWith(99);
    const auto seeded = gen.state();
    uint16_t x = 5 * 256 + 128, y = 7 * 256 + 128;
    gen.moveRandomly(x, y, 0);
    EXPECT_EQ(gen.state(), seeded);   // a zero distance draws nothing
    EXPECT_EQ(x, 5 * 256 + 128);

    // Steps of +64 per unit of distance: 8 * d, in whole cells of 16/256.
    for (int i = 0; i < 50; ++i) {
        uint16_t px = 10 * 256 + 128, py = 10 * 256 + 128;
        gen.moveRandomly(px, py, 63);
        EXPECT_GE(px, 10 * 256 + 128);
        EXPECT_EQ(px & 0xFF, 0x80);
        EXPECT_EQ(py, 10 * 256 + 128);
    }

    // A step off the left edge leaves the point where it was.
    tables.stepX.fill(-128);
    for (int i = 0; i < 20; ++i) {
        uint16_t px = 128, py = 128;
        gen.moveRandomly(px, py, 63);
        EXPECT_EQ(px, 128);
    }
}

TEST_F(MapGeneratorTest, AddSpiceStopsOnAMapWithoutSpiceGround) {
    gen.seedWith(1);
    fillMap(4);
    gen.addSpice();
    EXPECT_TRUE(std::all_of(gen.map().begin(), gen.map().begin() + cMapGenerator::cells, [](uint8_t v) { return v == 4; }));
}

TEST_F(MapGeneratorTest, AutotileJoinsMatchingNeighboursAndCountsTheEdgeAsMatching) {
    fillMap(0);
    cell(10, 10) = 4;
    cell(10, 11) = 6;   // rock joins mountains, not the other way round
    cell(20, 20) = 8;
    cell(19, 20) = 9;   // spice joins thick spice
    cell(0, 0) = 2;
    cell(0, 1) = 2;
    gen.autotile();
    EXPECT_EQ(cell(10, 10), 1 + 2);
    EXPECT_EQ(cell(10, 11), 33);
    EXPECT_EQ(cell(20, 20), 49 + 1);
    EXPECT_EQ(cell(19, 20), 65);
    EXPECT_EQ(cell(0, 0), 17 + 1 + 2 + 8);   // above and left are off the map
    EXPECT_EQ(cell(5, 5), 0);

    fillMap(2);
    gen.autotile();
    EXPECT_EQ(cell(31, 31), 17 + 15);
}

TEST_F(MapGeneratorTest, TilesComeFromTheLandscapeGroup) {
    fillMap(0);
    cell(1, 1) = 80;
    gen.applyTiles();
    EXPECT_EQ(cell(0, 0), fixtures::landscapeTile(0));
    EXPECT_EQ(cell(1, 1), fixtures::landscapeTile(80));
}

TEST_F(MapGeneratorTest, GenerationIsDeterministicAndLeavesTheTailZero) {
    cMapGenerator other(tables);
    gen.generate(40000);
    other.generate(-25536);
    EXPECT_EQ(gen.map(), other.map());
    EXPECT_EQ(gen.state(), other.state());
    EXPECT_TRUE(std::all_of(gen.map().begin() + cMapGenerator::cells, gen.map().end(), [](uint8_t v) { return v == 0; }));
    other.generate(40001);
    EXPECT_NE(gen.map(), other.map());
}

} // namespace
