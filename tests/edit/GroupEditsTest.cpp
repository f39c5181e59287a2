/*
 * Tests editing objects as a group on the demo's first scenario. It gathers placements into a
 * cPlacementGroup, writes and reads them as clipboard text, and puts them down at a new corner. It
 * also mirrors them and moves or pastes them all or none. The fixture loads the scenario once per
 * test and keeps a reference into it, with helpers that find an object by cell and count every
 * object. Expected mirrored cells and facings are computed with plain arithmetic, apart from the
 * code under test.
 */
#include "edit/cClipboardText.h"
#include "edit/cEdit.h"
#include "edit/cMirror.h"
#include "edit/cPlacementGroup.h"
#include "edit/cPlacementRule.h"
#include "edit/objectIdsWhere.h"
#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "game/cGameNames.h"
#include "io/cLoadedScenario.h"
#include "io/cScenarioLoader.h"
#include "model/cGameContext.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "session/cGameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The demo's first scenario (map scale 1): Atreides Tank at 1366 facing 64
// on "Guard", Scout at 1498, Yard (2 x 2) at 1170, slabs at 1168 and 1169;
// Harkonnen Warlord at 2540.
constexpr uint16_t kTankCell = 1366;
constexpr uint16_t kScoutCell = 1498;
constexpr uint16_t kYardCell = 1170;
constexpr uint16_t kSlabCell = 1168;
constexpr uint16_t kWarlordCell = 2540;
constexpr int kHarkonnen = 0;
constexpr int kAtreides = 1;

class GroupEdits : public ::testing::Test {
protected:
    // Members are built in declaration order. So game exists before loaded calls its loader, and
    // document refers into loaded, which lives as long as the fixture.
    GroupEdits()
        : loaded(game.game().loader().load({cScenarioSource::Kind::GameArchive, DemoDataSet::scenarioNames[0]})),
          document(*loaded.scenario), names(game.game().names()) {}

    // First object listed at the cell, or noObjectId when there is none.
    cObjectId idAt(uint16_t cell) const {
        const std::vector<cObject*> objects = document.objectsAt(cell);
        return objects.empty() ? noObjectId : objects.front()->id;
    }
    size_t objectCount() const {
        // Counts through objectIdsWhere with a predicate that accepts every object.
        return objectIdsWhere(document, [](const cObject&) { return true; }).size();
    }

    fixtures::GameState game;
    cLoadedScenario loaded;
    cScenario& document;
    const cGameNames& names;
};

// The group's top-left corner is column 16, row 18 (the slab's column, the
// Yard's row).
TEST_F(GroupEdits, ClipboardTextRoundTripKeepsEveryFieldAndHowTheObjectsLie) {
    const cPlacementGroup group =
        cPlacementGroup::of(document, {idAt(kTankCell), idAt(kYardCell), idAt(kSlabCell), idAt(kWarlordCell)});
    // Positions in the text are relative to the group's corner: the Tank at 1366 is written as
    // 198, the Yard at 1170 as 2 and the slab at 1168 as 0. Unit lines give house, type, health,
    // cell, facing and order; structure lines stop after the cell.
    const std::string text = cClipboardText(names).write(group);
    EXPECT_NE(text.find("[UNITS]\r\nID000=Atreides,Tank,256,198,64,Guard\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[STRUCTURES]\r\nID000=Atreides,Yard,256,2\r\nID001=Atreides,Slab,256,0\r\n"),
              std::string::npos)
        << text;

    const cClipboardText::Reading reading = cClipboardText(names).read(text);
    EXPECT_EQ(reading.skippedLines, 0);
    // The text lists units first: compare as sets of placements.
    std::vector<cPlacement> written = group.placements();
    std::vector<cPlacement> read = reading.group.placements();
    // Sorting both lists by relative position makes the comparison independent of text order,
    // since no two of these placements share a cell.
    const auto order = [](const cPlacement& a, const cPlacement& b) { return a.position < b.position; };
    std::sort(written.begin(), written.end(), order);
    std::sort(read.begin(), read.end(), order);
    EXPECT_EQ(read, written);
}

TEST_F(GroupEdits, ClipboardTextReadsScenarioLinesAndLeavesOutWhatItCannotRead) {
    const std::string text = "[UNITS]\n"
                             "ID000=Atreides,Tank,256,1366,64,Guard\n"
                             "ID001=Nobody,Tank,256,1,0,Guard\n"
                             "ID002=Atreides,Tank,256\n"
                             ";ID003=Atreides,Tank,256,1,0,Guard\n"
                             "[STRUCTURES]\n"
                             "GEN1168=Atreides,Slab\n"
                             "ID000=Atreides,Yard,200,1170\n"
                             "ID001=Atreides,Yard,256,5000\n";
    const cClipboardText::Reading reading = cClipboardText(names).read(text);
    // The unknown house is Nobody, ID002 stops after health, and the last Yard's cell 5000 lies
    // off the map. The semicolon line is not counted among the skipped lines.
    EXPECT_EQ(reading.skippedLines, 3) << "an unknown house, too few fields, a cell off the map";
    ASSERT_EQ(reading.group.placements().size(), 3u);
    const cPlacement& tank = reading.group.placements()[0];
    const cPlacement& slab = reading.group.placements()[1];
    const cPlacement& yard = reading.group.placements()[2];
    // Read positions are made relative to the read group's corner, the slab's cell 1168, so 1366
    // becomes 198 and the Yard's 1170 becomes 2.
    EXPECT_EQ(tank.position, 198);
    EXPECT_EQ(tank.action, *names.action("Guard"));
    EXPECT_EQ(slab.position, 0) << "the short form's cell is its key's";
    // The short GEN form carries no health, so the slab gets full health.
    EXPECT_EQ(slab.health, cPlacement::fullHealth);
    EXPECT_EQ(yard.position, 2);
    EXPECT_EQ(yard.health, 200);
    // Text with no section header yields an empty group.
    EXPECT_TRUE(cClipboardText(names).read("just some words").group.empty());
}

TEST_F(GroupEdits, GroupPutDownPastTheMapEdgeIsRefused) {
    const cPlacementGroup group = cPlacementGroup::of(document, {idAt(kTankCell), idAt(kYardCell)});
    // at returns every placement and marks the ones past the edge with offMap instead of dropping
    // them, and groupRefusal then refuses the group.
    const std::vector<cPlacement> placed = group.at(63);
    EXPECT_EQ(placed[0].position, cObject::offMap) << "the Tank lies four columns right of the corner";
    EXPECT_FALSE(cPlacementRule(document, names).groupRefusal(placed).empty());
}

// Where each of an object's cells lands when mirrored about the play area's
// centre.
std::set<uint16_t> mirroredCells(const std::vector<uint16_t>& cells, const cPlayArea& area, bool leftRight,
                                 bool topBottom) {
    // Reflects within the area's bounds: with left 10 and width 44, column 10 maps to 53 and 53
    // maps to 10. Rows work the same way with top and height.
    std::set<uint16_t> mirrored;
    for (const uint16_t cell : cells) {
        int column = cell % cMapGrid::side;
        int row = cell / cMapGrid::side;
        if (leftRight)
            column = 2 * area.left + area.width - 1 - column;
        if (topBottom)
            row = 2 * area.top + area.height - 1 - row;
        mirrored.insert(static_cast<uint16_t>(row * cMapGrid::side + column));
    }
    return mirrored;
}

// A structure's twin covers the mirrored cells of its own layout: it stays on
// whole cells whatever its width and height.
TEST_F(GroupEdits, MirroredTwinsCoverTheMirroredCells) {
    // The play area depends on the map scale, and objects are mirrored within it rather than
    // across the whole grid.
    const cPlayArea area = document.game().playArea(document.mapScale);
    const cPlacementRule rule(document, names);
    const cMirror mirror(document, names);
    const std::vector<cPlacement> originals = {
        {cObject::Kind::Structure, static_cast<uint16_t>(*names.structureType("Yard")), kAtreides, kYardCell},
        {cObject::Kind::Structure, static_cast<uint16_t>(*names.structureType("Foundry")), kAtreides, 1301},
        {cObject::Kind::Structure, static_cast<uint16_t>(*names.structureType("Keep")), kAtreides, 1500},
        {cObject::Kind::Unit, static_cast<uint16_t>(*names.unitType("Tank")), kAtreides, kTankCell},
    };
    struct Axis {
        cMirrorMode mode;
        bool leftRight, topBottom;
    };
    for (const Axis axis : {Axis{cMirrorMode::LeftRight, true, false}, Axis{cMirrorMode::TopBottom, false, true},
                            Axis{cMirrorMode::Point, true, true}})
        for (const cPlacement& original : originals) {
            // Each single-axis mode gives one twin, and comparing sets makes the check independent
            // of the order of cells.
            const std::vector<cPlacement> twins = mirror.twins(original, axis.mode);
            ASSERT_EQ(twins.size(), 1u);
            const std::vector<uint16_t> twinCells = rule.cellsOf(twins[0]);
            EXPECT_EQ(std::set<uint16_t>(twinCells.begin(), twinCells.end()),
                      mirroredCells(rule.cellsOf(original), area, axis.leftRight, axis.topBottom))
                << names.structureTypeName(original.type) << " mirrored in mode " << static_cast<int>(axis.mode);
        }
}

TEST_F(GroupEdits, MirrorTurnsFacingsAndTradesTheChosenHouses) {
    const cMirror mirror(document, names);
    cPlacement tank{cObject::Kind::Unit, static_cast<uint16_t>(*names.unitType("Tank")), kAtreides, kTankCell};
    tank.facing = 32; // north-east
    // Facings mirror as byte arithmetic: left-right gives 256 - 32 = 224, top-bottom 128 - 32 =
    // 96, and the point mirror adds 128 to give 160.
    const std::vector<cPlacement> twins = mirror.twins(tank, cMirrorMode::Both);
    ASSERT_EQ(twins.size(), 3u);
    EXPECT_EQ(twins[0].facing, 224) << "left-right: north-west";
    EXPECT_EQ(twins[1].facing, 96) << "top-bottom: south-east";
    EXPECT_EQ(twins[2].facing, 160) << "through the centre: south-west";
    EXPECT_TRUE(mirror.twins(tank, cMirrorMode::Off).empty());

    // With a HousePair of 0 and 1, each twin takes the other house of the pair, in the order of
    // the ids given.
    const std::vector<cPlacement> swapped =
        mirror.twinsOf({idAt(kTankCell), idAt(kWarlordCell)}, cMirrorMode::LeftRight, cMirror::HousePair{0, 1});
    ASSERT_EQ(swapped.size(), 2u);
    EXPECT_EQ(swapped[0].house, kHarkonnen);
    EXPECT_EQ(swapped[1].house, kAtreides);
}

// Each case moves the Tank and the Scout together; the move is made or
// refused as a whole.
TEST_F(GroupEdits, MovesAreAllOrNone) {
    struct MoveCase {
        const char* what;
        int columns, rows;
        bool made;
    };
    // Four columns right and two rows down takes the Tank onto the Scout's cell, which is allowed
    // because the Scout moves too. Four left and two up takes it into the Yard, so neither object
    // moves.
    const MoveCase cases[] = {
        {"the Tank onto the Scout's cell, which the Scout leaves", 4, 2, true},
        {"the Tank onto the Yard while the Scout lands free", -4, -2, false},
        {"past the left edge of the map", -40, 0, false},
        {"past the bottom edge", 0, 60, false},
    };
    for (const MoveCase& c : cases) {
        const cObjectId tank = idAt(kTankCell);
        const cObjectId scout = idAt(kScoutCell);
        const cScenario before(document);
        const cMoveObjects move{{tank, scout}, c.columns, c.rows};
        // refusal is asked first and must agree with what applying then does to both objects.
        EXPECT_EQ(move.refusal(document, names).empty(), c.made) << c.what;
        applyEdit(document, move, names);
        EXPECT_EQ(document.findObject(tank)->position != kTankCell, c.made) << c.what;
        EXPECT_EQ(document.findObject(scout)->position != kScoutCell, c.made) << c.what;
        if (c.made)
            applyEdit(document, cMoveObjects{{tank, scout}, -c.columns, -c.rows}, names);
    }
}

TEST_F(GroupEdits, PasteIsAllOrNoneAndCountsTheGroupsOwnCells) {
    const uint16_t tankType = static_cast<uint16_t>(*names.unitType("Tank"));
    const uint16_t slabType = static_cast<uint16_t>(*names.structureType("Slab"));
    const cPlacement freeTank{cObject::Kind::Unit, tankType, kAtreides, 1367};
    const cPlacement takenTank{cObject::Kind::Unit, tankType, kAtreides, kTankCell};
    const cPlacement slab{cObject::Kind::Structure, slabType, kAtreides, 1367};
    const size_t count = objectCount();

    // One placement on the Tank's taken cell refuses the whole paste.
    applyEdit(document, cPasteObjects{{freeTank, takenTank}}, names);
    EXPECT_EQ(objectCount(), count) << "one refused: none made";
    // Two group members on one free cell refuse each other, because the group's own cells are
    // counted.
    applyEdit(document, cPasteObjects{{freeTank, freeTank}}, names);
    EXPECT_EQ(objectCount(), count) << "two of the group on one cell";
    // A slab and a unit on 1367 may share the cell, so both are added.
    applyEdit(document, cPasteObjects{{slab, freeTank}}, names);
    EXPECT_EQ(objectCount(), count + 2) << "a unit may stand on a slab of the group";
}

} // namespace
