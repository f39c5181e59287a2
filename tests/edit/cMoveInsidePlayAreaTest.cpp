/*
 * Checks that cMoveInsidePlayArea proposes, for each unit outside a play area, a relative move
 * onto the free cell that a brute-force scan picks. Each scenario is written as INI text and
 * loaded through the game fixture's loader. Every unit outside the area is then compared against
 * nearestByScan. That scan treats every unit's cell as taken, and in the second test every cell of
 * a structure's layout as well. Cells are numbered row times 64 plus column.
 */
#include "edit/cMoveInsidePlayArea.h"

#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include "fixtures/GameState.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace {

// Width and height of the map in cells: cell n lies at column n % 64 and row n / 64.
constexpr int kSide = 64;

// The nearest free cell of the area by straight-line distance, then by the
// lower cell number, found by looking at every cell.
std::optional<int> nearestByScan(int from, const cPlayArea& area, const std::set<int>& taken) {
    std::optional<int> nearest;
    // best is only read once nearest is set, so its starting value of 0 never decides anything.
    int best = 0;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        if (!area.holds(cell) || taken.count(cell))
            continue;
        const int dx = cell % kSide - from % kSide, dy = cell / kSide - from / kSide;
        // A strict less-than, with cells scanned in ascending order, keeps the lower cell number
        // on a tie. For example, from cell 0 the cells 1 and 64 both lie at squared distance 1,
        // and cell 1 wins.
        if (!nearest || dx * dx + dy * dy < best) {
            nearest = cell;
            best = dx * dx + dy * dy;
        }
    }
    return nearest;
}

} // namespace

// Crowded and sparse areas, units near and far outside, an area with one free
// cell and one with none: each move ends on the cell a scan of all cells picks.
TEST(cMoveInsidePlayArea, MovesEachUnitToTheNearestFreeCell) {
    // With none, only random units are added. With allButOne, every area cell except kLastFree is
    // filled; with all, every area cell is filled. Both filling modes then try five fixed cells.
    enum class Fill { none, allButOne, all };
    const struct {
        cPlayArea area;
        int units;
        Fill fill;
    } cases[] = {
        {{1, 1, 62, 62}, 300, Fill::none},      {{16, 16, 32, 32}, 1500, Fill::none},
        {{21, 21, 21, 21}, 200, Fill::none},    {{21, 21, 21, 21}, 0, Fill::allButOne},
        {{21, 21, 21, 21}, 0, Fill::all},       {{0, 0, 3, 2}, 40, Fill::none},
    };
    // Cell 1950, at row 30 and column 30, is the one cell left empty under Fill::allButOne.
    constexpr int kLastFree = 30 * kSide + 30;
    fixtures::GameState game;
    // A fixed seed makes the random unit cells the same on every run.
    std::mt19937 random(7);
    for (const auto& c : cases) {
        std::set<int> taken;
        std::string units = "[UNITS]\r\n";
        // Repeated cells are skipped, so no two units share a cell and the keys ID0, ID1, … follow
        // the count of distinct cells.
        const auto add = [&](int cell) {
            if (taken.count(cell))
                return;
            units += "ID" + std::to_string(taken.size()) + "=Harkonnen,Tank,256," + std::to_string(cell) + ",64,Guard\r\n";
            taken.insert(cell);
        };
        if (c.fill != Fill::none) {
            for (int cell = 0; cell < kSide * kSide; ++cell)
                if (c.area.holds(cell) && (c.fill == Fill::all || cell != kLastFree))
                    add(cell);
            // Any of these cells inside the area was already taken by the fill and is skipped by
            // add. The rest become units outside the area, which must find the single free cell,
            // or none.
            for (const int outside : {0, 5, 63, 4095, 20 * kSide + 20})
                add(outside);
        }
        // Draws cells until the case's count of distinct units is reached. The fill cases ask for
        // 0 units, so this loop adds nothing to them.
        while (static_cast<int>(taken.size()) < c.units)
            add(static_cast<int>(random() % (kSide * kSide)));
        const std::string text = "[BASIC]\r\nMapScale=0\r\n" + units;
        const cLoadedScenario loaded = game.game().loader().fromBytes(std::vector<uint8_t>(text.begin(), text.end()),
                                                                      cScenarioSource::Kind::IniFile);
        cMoveInsidePlayArea inside(*loaded.scenario, c.area);
        for (int house = 0; house < cScenario::houseCount; ++house)
          for (const auto& entry : loaded.scenario->house(house).units) {
            const cUnit& unit = *entry.second;
            // Only units outside the area are asked for a move.
            if (c.area.holds(unit.position))
                continue;
            const std::optional<int> expected = nearestByScan(unit.position, c.area, taken);
            const std::optional<cMoveObjects> move = inside.moveFor(unit);
            // When the area has no free cell left, the scan and the move must both come back
            // empty.
            ASSERT_EQ(move.has_value(), expected.has_value()) << "unit at " << unit.position;
            if (move)
                EXPECT_EQ(unit.position + move->rows * kSide + move->columns, *expected) << "unit at " << unit.position;
          }
    }
}

// A structure's cells are taken too: the unit at the map's corner goes past
// the Keep that fills the nearest corner of the area.
TEST(cMoveInsidePlayArea, PassesTheCellsOfAStructure) {
    fixtures::GameState game;
    const std::string text = "[BASIC]\r\nMapScale=0\r\n[STRUCTURES]\r\nID000=Harkonnen,Keep,256,65\r\n"
                             "[UNITS]\r\nID000=Harkonnen,Tank,256,0,64,Guard\r\n";
    const cLoadedScenario loaded =
        game.game().loader().fromBytes(std::vector<uint8_t>(text.begin(), text.end()), cScenarioSource::Kind::IniFile);
    const cScenario& scenario = *loaded.scenario;
    ASSERT_EQ(scenario.house(0).structures.size(), 1u);
    // The unit's own cell 0 counts as taken, along with every cell the Keep covers when placed at
    // cell 65 (row 1, column 1).
    std::set<int> taken = {0};
    for (const uint16_t cell : scenario.house(0).structures.begin()->second->layoutCellsAt(65))
        taken.insert(cell);
    // With three cells or fewer in the set, the Keep would cover at most two, so passing it would
    // prove little.
    ASSERT_GT(taken.size(), 2u) << "the case needs a structure of several cells";
    const cPlayArea area{1, 1, 62, 62};
    cMoveInsidePlayArea inside(scenario, area);
    const std::optional<cMoveObjects> move = inside.moveFor(*scenario.house(0).units.begin()->second);
    ASSERT_TRUE(move);
    // Because the unit stands at cell 0, the relative move equals the absolute target cell.
    EXPECT_EQ(move->rows * kSide + move->columns, *nearestByScan(0, area, taken));
    EXPECT_EQ(taken.count(move->rows * kSide + move->columns), 0u);
}
