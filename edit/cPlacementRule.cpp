#include "edit/cPlacementRule.h"

#include "game/cGameNames.h"
#include "model/cGameContext.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"

#include <algorithm>
#include <memory>

cPlacementRule::cPlacementRule(const cScenario& scenario, const cGameNames& names)
    : mScenario(scenario), mNames(names) {}

std::string cPlacementRule::typeName(const cPlacement& placement) const {
    return placement.kind == cObject::Kind::Structure ? mNames.structureTypeName(placement.type)
                                                      : mNames.unitTypeName(placement.type);
}

bool cPlacementRule::taken(uint16_t cell, bool slabAllowed, const std::vector<cObjectId>& ignoring) const {
    for (const cObject* object : mScenario.objectsAt(cell)) {
        if (std::find(ignoring.begin(), ignoring.end(), object->id) != ignoring.end())
            continue;
        if (!(slabAllowed && object->isSlab()))
            return true;
    }
    return false;
}

std::string cPlacementRule::refusal(const cPlacement& placement, const std::vector<cObjectId>& ignoring) const {
    if (placement.house < 0 || placement.house >= cScenario::houseCount)
        return "The game has no house " + std::to_string(placement.house) + ".";
    if (!mScenario.grid().at(placement.position))
        return "That cell lies off the map.";
    if (placement.kind == cObject::Kind::Structure)
        return structureRefusal(placement, ignoring);
    return taken(placement.position, true, ignoring) ? "The cell is taken: one object holds a cell." : "";
}

std::string cPlacementRule::structureRefusal(const cPlacement& placement,
                                             const std::vector<cObjectId>& ignoring) const {
    // A structure standing nowhere tells its layout without touching the grid.
    const std::unique_ptr<cStructure> probe = const_cast<cScenario&>(mScenario)
                                                  .house(placement.house)
                                                  .makeStructure(placement.type, placement.health, cObject::offMap);
    if (!probe)
        return "The game has no structure type " + std::to_string(placement.type) + ".";
    if ((probe->isWall() || probe->isSlab()) && !mScenario.game().playArea(mScenario.mapScale).holds(placement.position))
        return "The game places no wall or slab outside the play area.";
    const std::vector<uint16_t> cells = probe->layoutCellsAt(placement.position);
    if (cells.empty())
        return "The " + typeName(placement) + " would reach past the edge of the map.";
    for (uint16_t cell : cells)
        if (taken(cell, false, ignoring))
            return "The " + typeName(placement) + " would cover a taken cell: one object holds a cell.";
    return "";
}
