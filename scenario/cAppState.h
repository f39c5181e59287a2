#pragma once

#include "scenario/cHouseContext.h"
#include "scenario/cLandscapeTables.h"

#include <map>
#include <memory>
#include <string>

class cFrameHalvex;
class cHouse;
class cMinimap;
class cObject;
class cPanelSurface;
class cRenderContext;
class cResources;
class cScenario;
class cScreenPlayfield;

// The one record of the editor's state, reached through gAppState: the game
// data, the scenario being edited, the house records, the renderers, the
// object waiting to be placed, and the windows it knows without owning.
// Window and renderer types are only declared here: the core knows nothing
// of the toolkit, and the layers that draw make and replace the renderers.
class cAppState : public cHouseContext {
public:
    // Records the data directory in a new resource manager; reads no file.
    explicit cAppState(const std::string& dataDirectory);
    // Frees the houses' objects while the grid they stand on still exists,
    // then the scenario, the pending object, the resources, the renderers and
    // the house records.
    ~cAppState() override;
    cAppState(const cAppState&) = delete;
    cAppState& operator=(const cAppState&) = delete;

    // Replaces the scenario: kind 0 an INI file on disk, 1 a member of the
    // game archives, 2 an Amiga scenario file. Defined with cScenario, which
    // it makes.
    void loadScenario(const std::string& name, int kind);

    // The record of a house, made on first request; every index gets one.
    cHouse* getHouse(int index);
    // Every house loses its units and structures; the records and their settings stay.
    void clearHouses();
    // The landscape generator's tables, read from the game on first use.
    const cLandscapeTables& landscapeTables();

    const cHouseType* houseType(uint16_t index) override;
    const cUnitType* unitType(uint16_t index) override;
    const cStructureType* structureType(uint16_t index) override;
    const std::vector<uint32_t>& tileGroup(uint16_t group) override;
    uint16_t layoutTileCount(uint16_t layout) override;
    uint16_t layoutTile(uint16_t layout, uint16_t k) override;
    uint16_t slabTile() override;
    uint16_t group6Tile() override;
    const std::vector<SDL_Color>& gamePalette() override;
    // The current scenario's grid, null while there is none. Defined with
    // cScenario, whose grid it is.
    cMapGrid* grid() override;

    int viewRows = 13;
    int viewColumns = 21;
    std::shared_ptr<cMinimap> minimap;
    std::unique_ptr<cResources> resources;
    std::shared_ptr<cScenario> scenario;
    std::shared_ptr<cScreenPlayfield> playfield;
    cFrameHalvex* frame = nullptr;
    std::map<int, std::unique_ptr<cHouse>> houses;
    std::unique_ptr<cObject> placeObject;
    cPanelSurface* panelSurface = nullptr;
    // How the renderers reach the editor's state; made by the layer that draws.
    std::shared_ptr<cRenderContext> renderContext;

private:
    std::unique_ptr<cLandscapeTables> mLandscape;
};

extern cAppState* gAppState;
