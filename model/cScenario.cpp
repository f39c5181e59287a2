/*
 * Keeps a scenario's houses, grid and id counter consistent with one another. A private house
 * context passes the game's tables through to the houses, but answers the grid, the play area
 * check and new ids from the scenario itself. Construction makes that context and an empty grid
 * before the houses. A copy then copies each house's settings and rebuilds its objects and cell
 * contents. Removing and reseating put structures down before units, and placeObjectsAnew clears
 * every cell before reseating and building the terrain.
 */
#include "model/cScenario.h"

#include "game/cLandscapeTables.h"
#include "model/cGameContext.h"
#include "model/cHouse.h"
#include "model/cHouseContext.h"
#include "model/cMapGenerator.h"
#include "model/cMapGrid.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <algorithm>
#include <map>
#include <stdexcept>

// The game as the scenario's houses see it: the scenario's own grid.
class cScenario::HouseContext : public cHouseContext {
public:
    // Every table lookup goes to the game, but the grid, the play area check and new ids come from
    // the bound scenario, so the houses of a copy place objects on the copy's grid.
    HouseContext(cGameContext& game, cScenario& scenario) : mGame(game), mScenario(scenario) {}

    const cHouseType* houseType(uint16_t index) override { return mGame.houseType(index); }
    const cUnitType* unitType(uint16_t index) override { return mGame.unitType(index); }
    const cStructureType* structureType(uint16_t index) override { return mGame.structureType(index); }
    const std::vector<uint32_t>& tileGroup(uint16_t group) override { return mGame.tileGroup(group); }
    uint16_t layoutTileCount(uint16_t layout) override { return mGame.layoutTileCount(layout); }
    uint16_t layoutTile(uint16_t layout, uint16_t k) override { return mGame.layoutTile(layout, k); }
    uint16_t slabTile() override { return mGame.slabTile(); }
    uint16_t group6Tile() override { return mGame.group6Tile(); }
    const cLandscapeTables& landscapeTables() override { return mGame.landscapeTables(); }
    cPlayArea playArea(int mapScale) override { return mGame.playArea(mapScale); }
    cMapGrid* grid() override { return mScenario.mGrid.get(); }
    // Reads the scenario's mapScale on each call, so a change of scale counts from the next check
    // on.
    bool inPlayArea(uint16_t position) override { return mGame.playArea(mScenario.mapScale).holds(position); }
    // Hands out the current value, then advances it; the counter starts at 1, so the first id is 1
    // and not noObjectId.
    cObjectId newObjectId() override { return mScenario.mNextObjectId++; }

private:
    cGameContext& mGame;
    cScenario& mScenario;
};

// The context and the grid are built in the initialiser list, before makeHouses, because each
// house is given the context and places through its grid.
cScenario::cScenario(cGameContext& game)
    : mGame(game), mHouseContext(std::make_unique<HouseContext>(game, *this)),
      mGrid(std::make_unique<cMapGrid>(game.landscapeTables())) {
    makeHouses();
}

// The copy gets its own context bound to the copy, a fresh grid and its own generator copy when
// the other has one; the id counter carries over, so new ids do not repeat the other's.
cScenario::cScenario(const cScenario& other)
    : seed(other.seed), mapScale(other.mapScale), tacticalPos(other.tacticalPos), timeOut(other.timeOut),
      cursorPos(other.cursorPos), loseFlags(other.loseFlags), winFlags(other.winFlags), fieldList(other.fieldList),
      bloomList(other.bloomList), specialList(other.specialList), losePicture(other.losePicture),
      briefPicture(other.briefPicture), winPicture(other.winPicture), reinforcements(other.reinforcements),
      teams(other.teams), choam(other.choam), mGame(other.mGame),
      mHouseContext(std::make_unique<HouseContext>(other.mGame, *this)),
      mGrid(std::make_unique<cMapGrid>(other.mGame.landscapeTables())),
      mGenerator(other.mGenerator ? std::make_unique<cMapGenerator>(*other.mGenerator) : nullptr),
      mModified(other.mModified), mNextObjectId(other.mNextObjectId) {
    // Houses must exist before settings and objects can go into them, and the objects are copied
    // only after the settings.
    makeHouses();
    for (int index = 0; index < houseCount; ++index)
        mHouses[index]->copySettingsFrom(*other.mHouses[index]);
    copyObjectsFrom(other);
}

cScenario::~cScenario() = default;

void cScenario::makeHouses() {
    for (int index = 0; index < houseCount; ++index)
        mHouses[index] = std::make_unique<cHouse>(index, *mHouseContext);
}

// The objects are made again in the same order, then every cell is set to
// exactly what the other grid holds, so that stacked objects keep which of
// them holds the cell and the terrain needs no new build.
void cScenario::copyObjectsFrom(const cScenario& other) {
    // Maps each object of the other scenario to its copy, so that cell occupants can be
    // translated; a null occupant, or one with no entry, becomes null.
    std::map<const cObject*, cObject*> counterpart;
    for (int index = 0; index < houseCount; ++index) {
        const cHouse& from = *other.mHouses[index];
        cHouse& to = *mHouses[index];
        for (const auto& [type, unit] : from.units)
            counterpart[unit.get()] = to.copyUnit(*unit);
        for (const auto& [type, structure] : from.structures)
            counterpart[structure.get()] = to.copyStructure(*structure);
    }
    // Tiles and overlays are copied as they stand rather than placed again, so wall joins and
    // frames match the source exactly.
    for (int position = 0; position < cellCount; ++position) {
        const cMapCell& source = other.grid()[static_cast<uint16_t>(position)];
        cMapCell& target = grid()[static_cast<uint16_t>(position)];
        target.tile = source.tile;
        target.overlayTile = source.overlayTile;
        const auto found = counterpart.find(source.occupant);
        target.occupant = found != counterpart.end() ? found->second : nullptr;
    }
}

cHouse& cScenario::house(int index) {
    if (index < 0 || index >= houseCount)
        throw std::out_of_range("cScenario: no house " + std::to_string(index));
    return *mHouses[index];
}

// Reuses the checked overload; it only reads.
const cHouse& cScenario::house(int index) const { return const_cast<cScenario*>(this)->house(index); }

// Leaves the settings, the terrain and the id counter alone, so ids made after a clear still do
// not repeat.
void cScenario::clear() {
    for (auto& house : mHouses)
        house->clearObjects();
    teams.clear();
    choam.clear();
    reinforcements.clear();
}

void cScenario::buildMap() {
    // A new generator for each build, so a build never depends on what an earlier one left in it;
    // the normalised seed is stored back.
    mGenerator = std::make_unique<cMapGenerator>(mGame.landscapeTables());
    seed = cMapGenerator::normalizeSeed(seed);
    mGrid->build(*mGenerator, seed, fieldList, bloomList, specialList);
}

std::vector<cObject*> cScenario::objectsAt(uint16_t position) const {
    std::vector<cObject*> found;
    const cMapCell* cell = mGrid->at(position);
    // A position the grid has no cell for gives an empty list.
    if (!cell)
        return found;
    if (cell->occupant)
        found.push_back(cell->occupant);
    // Skips the occupant already listed first, so it appears only once.
    const auto add = [&](cObject* object) {
        if (object != cell->occupant)
            found.push_back(object);
    };
    for (const auto& house : mHouses) {
        for (const auto& entry : house->units)
            if (entry.second->position == position)
                add(entry.second.get());
        for (const auto& entry : house->structures)
            if (entry.second->covers(position))
                add(entry.second.get());
    }
    return found;
}

cObject* cScenario::findObject(cObjectId id) const {
    // Returns null at once rather than matching an object that has no id.
    if (id == noObjectId)
        return nullptr;
    for (const auto& house : mHouses) {
        for (const auto& entry : house->units)
            if (entry.second->id == id)
                return entry.second.get();
        for (const auto& entry : house->structures)
            if (entry.second->id == id)
                return entry.second.get();
    }
    return nullptr;
}

// Never lowers the counter. For example, with the next id at 5, keepIdsAbove(9) makes it 10, while
// keepIdsAbove(3) leaves it at 5.
void cScenario::keepIdsAbove(cObjectId id) { mNextObjectId = std::max(mNextObjectId, id + 1); }

void cScenario::removeObject(cObject* object) {
    // A null object, or one without an owner, is ignored.
    if (!object || !object->owner)
        return;
    if (object->isUnit())
        object->owner->removeUnit(static_cast<cUnit*>(object));
    else if (object->isStructure())
        object->owner->removeStructure(static_cast<cStructure*>(object));
    // The removed object may have cleared cells that others also covered; reseating gives those
    // cells back to the objects that remain.
    reseatObjects();
}

// Structures go first, so that a unit on a slab holds the slab's cell as it
// did when both were placed.
void cScenario::reseatObjects() {
    for (auto& house : mHouses)
        for (auto& entry : house->structures)
            entry.second->place();
    // Units go onto their cells through cell->occupy after every structure is down; positions with
    // no grid cell are skipped.
    for (auto& house : mHouses)
        for (auto& entry : house->units)
            if (cMapCell* cell = mGrid->at(entry.second->position))
                cell->occupy(entry.second.get());
}

void cScenario::placeObjectsAnew() {
    // Clearing first means no overlay or occupant of a removed or moved object survives the
    // reseat.
    for (int position = 0; position < cellCount; ++position) {
        cMapCell& cell = (*mGrid)[static_cast<uint16_t>(position)];
        cell.overlayTile = cMapCell::noOverlay;
        cell.occupant = nullptr;
    }
    reseatObjects();
    // Runs last, because building keeps the overlays and occupants just placed.
    buildMap();
}
