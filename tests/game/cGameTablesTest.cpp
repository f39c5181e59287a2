/*
 * Tests the lookup tables read from a synthetic executable image and the name lookups built on
 * them. TablesFixture builds the image with ExeImageBuilder and hands it to cGameTables through
 * setExe, and cGameNames is given that same tables object. The tests check that a record is built
 * once and then reused, and that an index past a table's end gives null or an empty name. They
 * also check that name lookups are exact except for movement names, and they sample the direction
 * table.
 */
#include "fixtures/ExeImageBuilder.h"
#include "game/cGameNames.h"
#include "game/cGameTables.h"

#include <gtest/gtest.h>

namespace {

// The tables of a synthetic executable only; no files are read.
struct TablesFixture {
    cGameTables tables;
    // Declared after tables so that it is constructed after it; it holds the tables object, so the
    // order of these two members matters.
    cGameNames names{tables};

    explicit TablesFixture(ExeImageBuilder builder = ExeImageBuilder()) {
        // names already exists when the executable is set here, yet the lookup tests still find
        // the builder's names through it.
        tables.setExe(std::make_unique<cGameExe>(builder.build()));
    }
};

ExeImageBuilder namedBuilder() {
    ExeImageBuilder builder;
    // The indexes given here are the ones the lookup tests expect back; movements 1 and 3 are both
    // set so the any-case test can tell them apart.
    builder.unit(9, {"Tank", ""})
        .structure(18, {"Outpost", ""})
        .house(1, {"Atreides", 160, 'A', ""})
        .action(4, "Area Guard")
        .movementName(1, "Tracked")
        .movementName(3, "Wheeled")
        .teamActionName(3, "Kamikaze");
    return builder;
}

} // namespace

TEST(cGameTables, RecordsAreBuiltOnceAndIndexesOutsideTheTablesGiveNull) {
    TablesFixture f;
    // 26 is the last unit index the default image holds, since 27 gives null below; a record with
    // no name gets a made-up one such as Unit26.
    const cUnitType* unit = f.tables.unitType(26);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->name, "Unit26");
    // The same pointer comes back on a second call, so the record is built once and kept.
    EXPECT_EQ(f.tables.unitType(26), unit);
    EXPECT_EQ(f.tables.structureType(18), f.tables.structureType(18));
    EXPECT_EQ(f.tables.houseType(5)->name, "House5");
    EXPECT_EQ(f.tables.actionType(13)->name, "Action13");

    // Each index is one past its table's last entry: unit 27, structure 19, house 6, movement 6
    // and team action 5.
    EXPECT_EQ(f.tables.unitType(27), nullptr);
    EXPECT_EQ(f.tables.structureType(19), nullptr);
    EXPECT_EQ(f.tables.houseType(6), nullptr);
    EXPECT_EQ(f.tables.actionType(0xFFFF), nullptr);
    EXPECT_EQ(f.tables.movementName(6), "");
    EXPECT_EQ(f.tables.teamActionName(5), "");

    // Tables with no executable set answer null and empty names rather than failing.
    cGameTables empty;
    EXPECT_EQ(empty.unitType(0), nullptr);
    EXPECT_EQ(empty.movementName(0), "");
}

TEST(cGameNames, LookupsAreExactAndAnswerNotFound) {
    TablesFixture f(namedBuilder());
    const cGameNames& n = f.names;
    EXPECT_EQ(n.unitType("Tank"), 9);
    EXPECT_EQ(n.structureType("Outpost"), 18);
    EXPECT_EQ(n.house("Atreides"), 1);
    EXPECT_EQ(n.action("Area Guard"), 4);
    EXPECT_EQ(n.teamAction("Kamikaze"), 3);
    EXPECT_EQ(n.movement("Wheeled"), 3);
    EXPECT_EQ(cGameNames::location("Homebase"), 7);

    EXPECT_EQ(n.unitType("tank"), std::nullopt);
    EXPECT_EQ(n.structureType("Outpost "), std::nullopt);
    EXPECT_EQ(n.house("atreides"), std::nullopt);
    EXPECT_EQ(n.action("Area guard"), std::nullopt);
    EXPECT_EQ(n.teamAction("kamikaze"), std::nullopt);
    EXPECT_EQ(n.movement("Hover"), std::nullopt);
    EXPECT_EQ(cGameNames::location("homebase"), std::nullopt);

    EXPECT_EQ(n.houseName(6), "");
    EXPECT_EQ(cGameNames::locationName(8), "");
    EXPECT_EQ(n.houses().size(), size_t(cGameNames::houseCount));
    EXPECT_EQ(n.houses()[1], "Atreides");
}

// The game compares the whole movement name in any letter case: the shipped
// short spellings name nothing, and the game skips their teams.
TEST(cGameNames, MovementLookupIsTheGamesWholeNameInAnyCase) {
    TablesFixture f(namedBuilder());
    EXPECT_EQ(f.names.movement("Tracked"), 1);
    EXPECT_EQ(f.names.movement("wHEELED"), 3);
    EXPECT_EQ(f.names.movement("Track"), std::nullopt);
    EXPECT_EQ(f.names.movement("Wheel"), std::nullopt);
    EXPECT_EQ(f.names.movement("Tracked "), std::nullopt);
}

TEST(cGameTables, DirectionTable) {
    cGameTables tables;
    // Pairs of orientation and expected table entry, including 248 and 255, which both map back to
    // 0.
    const std::pair<int, int> cases[] = {{0, 0},     {15, 16},   {16, 17}, {48, 50},
                                         {232, 247}, {240, 240}, {248, 0}, {255, 0}};
    for (auto [orientation, expected] : cases)
        EXPECT_EQ(tables.directionTable()[orientation], expected) << orientation;
}
