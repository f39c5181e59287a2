#pragma once

#include "game/cEngineTarget.h"
#include "game/cGameNames.h"
#include "game/cLandscapeTables.h"
#include "model/cGameContext.h"
#include "resources/cResources.h"

#include <memory>
#include <optional>
#include <string>

class cScenarioLoader;

// The game's data as the editor and the command-line tool use it: the
// resource manager, the names of the game's tables and the landscape tables.
// It answers what scenarios need from the game, so every scenario of a run
// is made on it and must not outlive it.
class cGameData : public cGameContext {
public:
    // Records the data directory; reads no file.
    explicit cGameData(const std::string& dataDirectory);
    ~cGameData() override;
    cGameData(const cGameData&) = delete;
    cGameData& operator=(const cGameData&) = delete;

    // The resource manager's start-up sequence.
    std::optional<cStartupFailure> load() { return mResources.load(); }

    cResources& resources() { return mResources; }
    const cResources& resources() const { return mResources; }
    cGameTables& tables() { return mResources.tables(); }
    const cGameNames& names() const { return mNames; }
    const cGameExe& exe() const { return *mResources.tables().exe(); }
    // The engine of the loaded DUNE2.EXE: scenarios are read as it reads them
    // until the user picks another target.
    cEngineTarget engine() const { return cEngineTarget::ofExecutable(exe().version()); }
    cScenarioLoader loader();

    const cHouseType* houseType(uint16_t index) override;
    const cUnitType* unitType(uint16_t index) override;
    const cStructureType* structureType(uint16_t index) override;
    const std::vector<uint32_t>& tileGroup(uint16_t group) override;
    uint16_t layoutTileCount(uint16_t layout) override;
    uint16_t layoutTile(uint16_t layout, uint16_t k) override;
    uint16_t slabTile() override;
    uint16_t group6Tile() override;
    // The game palette (256 colours).
    const std::vector<SDL_Color>& gamePalette();
    // Read from the game on first use.
    const cLandscapeTables& landscapeTables() override;
    cPlayArea playArea(int mapScale) override;

private:
    cResources mResources;
    cGameNames mNames;
    std::unique_ptr<cLandscapeTables> mLandscape;
};
