/*
 * Adapts the game's resource manager to the scenario model's game-context queries. Table lookups,
 * tile groups, layout tiles and the palette pass straight through to the tables, the executable or
 * the resources. The landscape tables are built once on first use and then kept.
 */
#include "session/cGameData.h"

#include "formats/ByteReader.h"
#include "io/cScenarioLoader.h"

// mNames is built from mResources' tables, which relies on mResources being declared, and so
// constructed, first.
cGameData::cGameData(const std::string& dataDirectory)
    : mResources(dataDirectory), mNames(mResources.tables()) {}

cGameData::~cGameData() = default;

cScenarioLoader cGameData::loader() { return cScenarioLoader(mResources, *this, mNames); }

const cHouseType* cGameData::houseType(uint16_t index) { return tables().houseType(index); }

const cUnitType* cGameData::unitType(uint16_t index) { return tables().unitType(index); }

const cStructureType* cGameData::structureType(uint16_t index) { return tables().structureType(index); }

const std::vector<uint32_t>& cGameData::tileGroup(uint16_t group) { return mResources.getTileGroup(group); }

uint16_t cGameData::layoutTileCount(uint16_t layout) { return exe().layoutTileCount(layout); }

uint16_t cGameData::layoutTile(uint16_t layout, uint16_t k) { return exe().layoutTile(layout, k); }

uint16_t cGameData::slabTile() { return mResources.slabTile(); }

uint16_t cGameData::group6Tile() { return mResources.group6Tile(); }

const std::vector<SDL_Color>& cGameData::gamePalette() { return mResources.palette(); }

const cLandscapeTables& cGameData::landscapeTables() {
    // Built from the executable and the ICON.MAP data on the first call; later calls return the
    // same object.
    if (!mLandscape)
        mLandscape = std::make_unique<cLandscapeTables>(
            cLandscapeTables::fromGame(exe(), formats::ByteReader(mResources.mapData(), "ICON.MAP")));
    return *mLandscape;
}

cPlayArea cGameData::playArea(int mapScale) {
    // A scale outside 0 to mapScaleCount - 1, such as -1, falls back to scale 0.
    const bool known = mapScale >= 0 && mapScale < cGameExe::mapScaleCount;
    const cGameExe::MapScale area = exe().mapScale(static_cast<uint16_t>(known ? mapScale : 0));
    return {area.x, area.y, area.width, area.height};
}
