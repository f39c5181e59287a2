/*
 * Implements the shared editor state. It owns the resources, the scenario, the house records and
 * the renderers, and answers the cHouseContext queries by forwarding them to the resource manager
 * and the game executable. House records and the landscape tables are made only on first request
 * and then kept.
 */
#include "scenario/cAppState.h"

#include "resources/cResources.h"
#include "scenario/cHouse.h"
#include "scenario/cObject.h"

// Stays null until the application sets it. The functions here and in the scenario code
// dereference it without checking.
cAppState* gAppState = nullptr;

cAppState::cAppState(const std::string& dataDirectory)
    : resources(std::make_unique<cResources>(dataDirectory)) {}

cAppState::~cAppState() {
    // Objects are cleared first, while the scenario still owns the grid they stand on. Resetting
    // the scenario before this would free the grid under them.
    clearHouses();
    scenario.reset();
    placeObject.reset();
    resources.reset();
    playfield.reset();
    minimap.reset();
    renderContext.reset();
    houses.clear();
}

cHouse* cAppState::getHouse(int index) {
    // operator[] inserts an empty slot for a new index, which is then filled, so every index asked
    // for gets a record.
    std::unique_ptr<cHouse>& house = houses[index];
    if (!house)
        house = std::make_unique<cHouse>(index, *this);
    return house.get();
}

void cAppState::clearHouses() {
    // Only records made so far are touched; none is created here.
    for (auto& entry : houses)
        entry.second->clearObjects();
}

const cLandscapeTables& cAppState::landscapeTables() {
    // Built once and kept. It needs resources->gameExe and the ICON.MAP bytes in
    // resources->mapData to be loaded by the time of the first call.
    if (!mLandscape)
        mLandscape = std::make_unique<cLandscapeTables>(
            cLandscapeTables::fromGame(*resources->gameExe, formats::ByteReader(resources->mapData, "ICON.MAP")));
    return *mLandscape;
}

const cHouseType* cAppState::houseType(uint16_t index) { return resources->getHouseType(index); }

const cUnitType* cAppState::unitType(uint16_t index) { return resources->getUnitType(index); }

const cStructureType* cAppState::structureType(uint16_t index) { return resources->getStructureType(index); }

const std::vector<uint32_t>& cAppState::tileGroup(uint16_t group) { return resources->getTileGroup(group); }

uint16_t cAppState::layoutTileCount(uint16_t layout) { return resources->gameExe->layoutTileCount(layout); }

uint16_t cAppState::layoutTile(uint16_t layout, uint16_t k) { return resources->gameExe->layoutTile(layout, k); }

uint16_t cAppState::slabTile() { return resources->slabTile; }

uint16_t cAppState::group6Tile() { return resources->group6Tile; }

const std::vector<SDL_Color>& cAppState::gamePalette() { return resources->palette; }
