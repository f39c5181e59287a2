/*
 * Runs every kind of cEdit once against a freshly loaded copy of the demo's first scenario, as a
 * parameterised gtest suite. Each EditCase builds its edit from the loaded document, gives the
 * text describeEdit must produce, and checks the result against a copy taken before the edit. The
 * test body fixes the order: copy, build, describe, apply, check. That order lets each case's make
 * and check read ids and values from the document as it was. Small helpers find objects by cell
 * and count objects across all houses.
 */
#include "edit/cEdit.h"
#include "edit/cScenarioState.h"

#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "game/cGameNames.h"
#include "io/cLoadedScenario.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The demo's first scenario: an Atreides Tank at 1366, facing 64 on "Guard";
// the Atreides Yard at 1170; cell 1367 free.
constexpr uint16_t kTankCell = 1366;
constexpr uint16_t kFreeCell = 1367;
constexpr uint16_t kYardCell = 1170;
constexpr int kAtreides = 1;
constexpr uint16_t kTank = 9;

// Takes the first object listed at the cell, or noObjectId when the cell is empty, so cases can
// ask about cells that a delete or move has emptied.
cObjectId idAt(const cScenario& scenario, uint16_t cell) {
    const std::vector<cObject*> objects = scenario.objectsAt(cell);
    return objects.empty() ? noObjectId : objects.front()->id;
}

// Casts the grid's occupant to a unit without checking, so callers must pass only cells that hold
// a unit, such as the Tank's cell or a cell just filled by a placement.
const cUnit& unitAt(const cScenario& scenario, uint16_t cell) {
    return static_cast<const cUnit&>(*scenario.grid()[cell].occupant);
}

// Sums units and structures over every house index below houseCount, so an object that changes
// owner is still counted once.
size_t objectCount(const cScenario& scenario) {
    size_t count = 0;
    for (int index = 0; index < cScenario::houseCount; ++index)
        count += scenario.house(index).units.size() + scenario.house(index).structures.size();
    return count;
}

// One row of the table: the gtest instance name, a builder that may read ids from the loaded
// document, and the description expected from describeEdit.
struct EditCase {
    const char* name;
    std::function<cEdit(const cScenario&)> make;
    const char* text;
    // Checks the document after the edit against a copy of it from before.
    std::function<void(const cScenario& before, const cScenario& after)> check;
};

cPlacement tankAt(uint16_t cell) { return {cObject::Kind::Unit, kTank, kAtreides, cell}; }

const EditCase kCases[] = {
    {"PlaceUnit", [](const cScenario&) { return cPlaceObjects{{tankAt(kFreeCell)}}; }, "Place Tank",
     [](const cScenario& before, const cScenario& after) {
         EXPECT_EQ(objectCount(after), objectCount(before) + 1);
         EXPECT_EQ(unitAt(after, kFreeCell).typeIndex, kTank);
     }},
    {"PlaceOnATakenCellIsRefused", [](const cScenario&) { return cPlaceObjects{{tankAt(kTankCell)}}; },
     "Place Tank", [](const cScenario& before, const cScenario& after) {
         // Placing on the Tank's own cell adds nothing, yet the description still reads Place
         // Tank.
         EXPECT_EQ(objectCount(after), objectCount(before));
     }},
    {"PaintLeavesOutTheRefusedCells",
     [](const cScenario&) {
         // The true flag makes this a paint stroke, which drops refused cells one by one instead
         // of refusing the whole edit. Of the three placements only the first at 1367 is made: the
         // repeat of 1367 and the Tank's cell 1366 are left out.
         cPlaceObjects paint{{tankAt(kFreeCell), tankAt(kFreeCell), tankAt(kTankCell)}, true};
         return paint;
     },
     "Paint Tank",
     [](const cScenario& before, const cScenario& after) {
         EXPECT_EQ(objectCount(after), objectCount(before) + 1) << "a taken cell, and the stroke's own, refuse";
     }},
    {"Delete", [](const cScenario& s) { return cDeleteObjects{{idAt(s, kTankCell)}}; }, "Delete Tank",
     [](const cScenario& before, const cScenario& after) {
         // The Tank's id is looked up in the before copy, since its cell is empty afterwards.
         EXPECT_EQ(after.findObject(idAt(before, kTankCell)), nullptr);
         EXPECT_EQ(idAt(after, kYardCell), idAt(before, kYardCell)) << "other objects keep their ids";
     }},
    {"DeleteSeveral", [](const cScenario& s) { return cDeleteObjects{{idAt(s, kTankCell), idAt(s, kYardCell)}}; },
     "Delete 2 Objects",
     [](const cScenario& before, const cScenario& after) {
         // Deleting the Tank and the Yard removes exactly two objects, and the description counts
         // them instead of naming a type.
         EXPECT_EQ(objectCount(after), objectCount(before) - 2);
     }},
    {"Cut", [](const cScenario& s) { return cDeleteObjects{{idAt(s, kTankCell)}, "Cut"}; }, "Cut Tank",
     [](const cScenario& before, const cScenario& after) {
         // Only the verb passed to cDeleteObjects makes this differ from Delete, and it shows only
         // in the description.
         EXPECT_EQ(objectCount(after), objectCount(before) - 1);
     }},
    {"Paste",
     [](const cScenario&) {
         cPlacement tank = tankAt(kFreeCell);
         // Health and facing set on the placement carry into the new unit, overriding the defaults
         // from tankAt.
         tank.health = 100;
         tank.facing = 192;
         return cPasteObjects{{tank, tankAt(kFreeCell + 1)}};
     },
     "Paste 2 Objects",
     [](const cScenario& before, const cScenario& after) {
         EXPECT_EQ(objectCount(after), objectCount(before) + 2);
         EXPECT_EQ(unitAt(after, kFreeCell).health, 100);
         EXPECT_EQ(unitAt(after, kFreeCell).bodyOrientation[2], 192);
         // The pasted unit's id did not exist before, so pasting gives fresh ids.
         EXPECT_EQ(before.findObject(unitAt(after, kFreeCell).id), nullptr) << "a new id";
     }},
    {"Mirror", [](const cScenario&) { return cPasteObjects{{tankAt(kFreeCell)}, cPasteObjects::Verb::Mirror}; },
     "Mirror Tank",
     [](const cScenario& before, const cScenario& after) {
         // With the Mirror verb, a single placement still adds exactly one object; the verb
         // changes only the description.
         EXPECT_EQ(objectCount(after), objectCount(before) + 1);
     }},
    {"Move", [](const cScenario& s) { return cMoveObjects{{idAt(s, kTankCell)}, 1, 0}; }, "Move Tank",
     [](const cScenario& before, const cScenario& after) {
         // One column right of 1366 is 1367, and the object found there carries the Tank's old id.
         EXPECT_EQ(idAt(after, kFreeCell), idAt(before, kTankCell)) << "the Tank moved with its id";
         EXPECT_TRUE(after.objectsAt(kTankCell).empty());
     }},
    {"MoveOntoATakenCellMovesNothing",
     // Onto the Yard's top-left cell.
     [](const cScenario& s) { return cMoveObjects{{idAt(s, kTankCell)}, -4, -3}; }, "Move Tank",
     [](const cScenario& before, const cScenario& after) {
         // The move is refused, so the Tank stays at 1366 with its id.
         EXPECT_EQ(idAt(after, kTankCell), idAt(before, kTankCell));
     }},
    {"Order", [](const cScenario& s) { return cSetObjectFields{{idAt(s, kTankCell)}, {}, {}, uint16_t(11), {}}; },
     "Order Hunt", [](const cScenario&, const cScenario& after) { EXPECT_EQ(unitAt(after, kTankCell).action, 11); }},
    {"Owner", [](const cScenario& s) { return cSetObjectFields{{idAt(s, kTankCell)}, {}, {}, {}, 0}; },
     "Give to Harkonnen",
     [](const cScenario& before, const cScenario& after) {
         // Giving the Tank to house 0 keeps its cell, its id and its facing of 64.
         EXPECT_EQ(unitAt(after, kTankCell).owner->index, 0);
         EXPECT_EQ(unitAt(after, kTankCell).id, idAt(before, kTankCell));
         EXPECT_EQ(unitAt(after, kTankCell).bodyOrientation[2], 64);
     }},
    {"Rotate", [](const cScenario& s) { return cRotateUnits{{idAt(s, kTankCell), idAt(s, kYardCell)}}; },
     "Rotate 2 Objects",
     [](const cScenario& before, const cScenario& after) {
         // An eighth of a turn is 32 in the byte-sized facing, and the cast wraps the sum: 64
         // becomes 96, and 240 would become 16. Body and turret both turn. The Yard only adds to
         // the count in Rotate 2 Objects.
         const uint8_t eighthOn = static_cast<uint8_t>(unitAt(before, kTankCell).bodyOrientation[2] + 32);
         EXPECT_EQ(unitAt(after, kTankCell).bodyOrientation[2], eighthOn);
         EXPECT_EQ(unitAt(after, kTankCell).turretOrientation[2], eighthOn);
     }},
    {"RotateBack",
     [](const cScenario& s) { return cRotateUnits{{idAt(s, kTankCell)}, cRotateUnits::eighthTurnBack}; },
     "Rotate Tank",
     [](const cScenario& before, const cScenario& after) {
         // eighthTurnBack subtracts 32, and the cast wraps the same way: 64 gives 32, and 16 would
         // give 240.
         EXPECT_EQ(unitAt(after, kTankCell).bodyOrientation[2],
                   static_cast<uint8_t>(unitAt(before, kTankCell).bodyOrientation[2] - 32));
     }},
    {"Cursor", [](const cScenario&) { return cSetViewCell{cSetViewCell::Which::Cursor, 1400}; }, "Set Cursor",
     [](const cScenario& before, const cScenario& after) {
         EXPECT_EQ(after.cursorPos, 1400);
         EXPECT_EQ(after.tacticalPos, before.tacticalPos);
     }},
    {"AddBloom",
     [](const cScenario&) { return cEditMapList{cEditMapList::List::Bloom, cEditMapList::Change::Add, {1500}}; },
     "Add Spice Bloom",
     [](const cScenario& before, const cScenario& after) {
         // The demo's list is not empty, so the new cell follows a comma, and the grid marks it as
         // bloom while the existing 1750 stays.
         EXPECT_EQ(after.bloomList, before.bloomList + ",1500");
         EXPECT_EQ(after.grid().landscapeTypeAt(1500), cMapGrid::landscapeBloom);
         EXPECT_EQ(after.grid().landscapeTypeAt(1750), cMapGrid::landscapeBloom) << "the other blooms stay";
     }},
    // A brush stroke crosses cells twice and over cells that already hold a bloom.
    {"PaintBloomStroke",
     [](const cScenario&) {
         return cEditMapList{cEditMapList::List::Bloom, cEditMapList::Change::Add, {1500, 1501, 1500, 1750}};
     },
     "Add 2 Spice Blooms",
     [](const cScenario& before, const cScenario& after) {
         // Of the four cells only 1500 and 1501 are new: the repeat of 1500 and the existing 1750
         // are skipped, so the description counts 2.
         EXPECT_EQ(after.bloomList, before.bloomList + ",1500,1501");
         EXPECT_EQ(after.grid().landscapeTypeAt(1501), cMapGrid::landscapeBloom);
     }},
    {"EraseBloomStroke",
     [](const cScenario&) {
         // 1500 is not in the list, so only 1750 is removed and the description is singular.
         return cEditMapList{cEditMapList::List::Bloom, cEditMapList::Change::Remove, {1500, 1750}};
     },
     "Delete Spice Bloom",
     [](const cScenario&, const cScenario& after) {
         EXPECT_EQ(after.bloomList, "2395");
         EXPECT_NE(after.grid().landscapeTypeAt(1750), cMapGrid::landscapeBloom) << "the map is built again";
     }},
    {"Basics", [](const cScenario&) { return cSetBasics{5}; }, "Basics",
     [](const cScenario& before, const cScenario& after) {
         // Only the time-out is given; the other basics keep their values.
         EXPECT_EQ(after.timeOut, 5);
         EXPECT_EQ(after.mapScale, before.mapScale);
         EXPECT_EQ(after.losePicture, before.losePicture);
     }},
    {"Seed",
     [](const cScenario&) {
         cSetBasics edit;
         // Changing only the seed rebuilds the landscape and keeps the objects, so at least one
         // cell's tile must differ.
         edit.seed = 4321;
         return edit;
     },
     "Basics",
     [](const cScenario& before, const cScenario& after) {
         EXPECT_EQ(after.seed, 4321);
         EXPECT_EQ(after.house(0).units.size(), before.house(0).units.size()) << "the objects stay";
         bool landscapeChanged = false;
         for (uint16_t cell = 0; cell < cScenario::cellCount; ++cell)
             landscapeChanged |= after.grid()[cell].tile != before.grid()[cell].tile;
         EXPECT_TRUE(landscapeChanged) << "the map is built from the new seed";
     }},
    {"RemoveAnEmptyHouse", [](const cScenario&) { return cSetHouses{{{2, std::nullopt}}}; }, "Remove Ordos",
     [](const cScenario&, const cScenario& after) { EXPECT_FALSE(after.house(2).holdsAnything()); }},
    {"Teams", [](const cScenario&) { return cSetTeams{{cTeam{1, "Harvester", 3, 4, 5}}}; }, "Teams",
     [](const cScenario&, const cScenario& after) { EXPECT_EQ(after.teams, (std::vector<cTeam>{{1, "Harvester", 3, 4, 5}})); }},
    {"Reinforcements", [](const cScenario& s) { return cSetReinforcements{{s.reinforcements.back()}}; },
     "Reinforcements",
     [](const cScenario& before, const cScenario& after) {
         // Keeping only the last reinforcement leaves one entry, and it keeps its own key rather
         // than being renumbered.
         ASSERT_EQ(after.reinforcements.size(), 1u);
         EXPECT_EQ(after.reinforcements[0].key, before.reinforcements.back().key) << "an entry keeps its key";
     }},
    {"Choam", [](const cScenario&) { return cSetChoam{{{"Quad", -1}}}; }, "Starport Stock",
     [](const cScenario&, const cScenario& after) {
         EXPECT_EQ(after.choam, (std::vector<cChoamEntry>{{"Quad", -1}}));
     }},
    {"ReplaceContent",
     [](const cScenario& s) {
         // A copy with reinforcements and Starport stock emptied is captured as a whole-document
         // state. The edit puts that state in place of the current content and carries its own
         // description.
         cScenario read(s);
         read.reinforcements.clear();
         read.choam.clear();
         return cReplaceContent{std::make_shared<const cScenarioState>(cScenarioState::capture(read)),
                                "Read as v1.07 Reads It"};
     },
     "Read as v1.07 Reads It",
     [](const cScenario& before, const cScenario& after) {
         EXPECT_TRUE(after.reinforcements.empty() && after.choam.empty());
         EXPECT_EQ(after.teams, before.teams);
         // Objects take their ids from the captured state, so the Tank's id survives the
         // replacement.
         EXPECT_EQ(unitAt(after, kTankCell).id, unitAt(before, kTankCell).id) << "objects keep the state's ids";
     }},
    {"NewScenario", [](const cScenario&) { return cNewScenario{77}; }, "New Scenario",
     [](const cScenario& before, const cScenario& after) {
         // A new scenario drops objects, teams, reinforcements and stock, and takes the given
         // seed, map scale 0 and a default win picture. House settings such as credits stay as
         // they were.
         EXPECT_EQ(objectCount(after), 0u);
         EXPECT_TRUE(after.teams.empty() && after.reinforcements.empty() && after.choam.empty());
         EXPECT_EQ(after.seed, 77);
         EXPECT_EQ(after.mapScale, 0);
         EXPECT_EQ(after.winPicture, "WIN1.WSA");
         EXPECT_EQ(after.house(kAtreides).credits, before.house(kAtreides).credits) << "the houses stay";
     }},
};

class EditValues : public ::testing::TestWithParam<EditCase> {};

// Each kind of edit, applied to a document read from a file, with no session
// or window: what it names itself, and what it changes.
TEST_P(EditValues, ApplyToADocumentAlone) {
    // Each run loads its own copy of the scenario, so no case sees another's changes.
    fixtures::GameState game;
    cLoadedScenario loaded =
        game.game().loader().load({cScenarioSource::Kind::GameArchive, DemoDataSet::scenarioNames[0]});
    cScenario& document = *loaded.scenario;
    // The copy is taken before make reads the document, so checks compare against the unedited
    // state.
    const cScenario before(document);
    const cEdit edit = GetParam().make(document);
    // The edit is described before it is applied, while the objects it names are still in the
    // document.
    EXPECT_EQ(describeEdit(document, edit, game.game().names()), GetParam().text);
    applyEdit(document, edit, game.game().names());
    // Every case expects the document to be marked modified, refused edits included.
    EXPECT_TRUE(document.modified());
    GetParam().check(before, document);
}

// Instances are named from the name field, which gtest needs to be alphanumeric and unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(Kinds, EditValues, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

} // namespace
