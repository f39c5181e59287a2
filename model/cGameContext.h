#pragma once

#include "model/cPlayArea.h"

#include <cstdint>
#include <vector>

class cHouseType;
struct cLandscapeTables;
class cStructureType;
class cUnitType;

// What a scenario needs from the game: the type records, the structure tiles
// and layouts, the game palette and the landscape tables. The editor session
// answers it from the loaded game data; tests answer it with small tables of
// their own, so that scenarios are built without any game files.
class cGameContext {
public:
    virtual ~cGameContext() = default;

    // The type records; null for an index outside the game's tables.
    virtual const cHouseType* houseType(uint16_t index) = 0;
    virtual const cUnitType* unitType(uint16_t index) = 0;
    virtual const cStructureType* structureType(uint16_t index) = 0;

    // The tiles of an "ICON.MAP" group, all frames one after another.
    virtual const std::vector<uint32_t>& tileGroup(uint16_t group) = 0;
    // The number of cells of a structure layout, and the offset of its cell k.
    virtual uint16_t layoutTileCount(uint16_t layout) = 0;
    virtual uint16_t layoutTile(uint16_t layout, uint16_t k) = 0;
    virtual uint16_t slabTile() = 0;
    virtual uint16_t group6Tile() = 0;

    // The landscape generator's tables; they outlive every scenario.
    virtual const cLandscapeTables& landscapeTables() = 0;
    // The play area of a map scale; a scale outside the game's table is
    // taken as scale 0, as the pictures take it.
    virtual cPlayArea playArea(int mapScale) = 0;
};
