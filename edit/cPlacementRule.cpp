/*
 * Answers whether placements may stand where asked, with a reason when they may not and an empty
 * string when they may. refusal checks the house, the cell and then, for a structure, its type and
 * layout through a probe made off the map. groupRefusal runs refusal on each placement and also
 * tracks the cells the group's earlier members take. cellsOf reads the same probe layout that
 * structureRefusal tests.
 */
#include "edit/cPlacementRule.h"

#include "game/cGameNames.h"
#include "model/cGameContext.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

cPlacementRule::cPlacementRule(const cScenario& scenario, const cGameNames& names)
    : mScenario(scenario), mNames(names) {}

std::string cPlacementRule::typeName(const cPlacement& placement) const {
    return placement.kind == cObject::Kind::Structure ? mNames.structureTypeName(placement.type)
                                                      : mNames.unitTypeName(placement.type);
}

// Ignored objects are skipped first. Any other object makes the cell taken, except a slab when
// slabAllowed is set. Units pass true and structures pass false, so a structure may not cover even
// a slab.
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
    // The house is checked first because structureRefusal's probe is made by that house.
    if (placement.house < 0 || placement.house >= cScenario::houseCount)
        return "The game has no house " + std::to_string(placement.house) + ".";
    if (!mScenario.grid().at(placement.position))
        return "That cell lies off the map.";
    if (placement.kind == cObject::Kind::Structure)
        return structureRefusal(placement, ignoring);
    return taken(placement.position, true, ignoring) ? "The cell is taken: one object holds a cell." : "";
}

// Beside the scenario's own objects each one meets those of the group made
// before it, under the rule's terms: a unit may stand on a slab only.
std::string cPlacementRule::groupRefusal(const std::vector<cPlacement>& placements) const {
    enum class Holder { Slab, Solid };
    std::unordered_map<uint16_t, Holder> held;
    for (const cPlacement& placement : placements) {
        // Each placement first meets the scenario as it stands, without the group's earlier
        // members.
        const std::string why = refusal(placement);
        if (!why.empty())
            return why;
        const bool unit = placement.kind == cObject::Kind::Unit;
        const bool slab = !unit && placement.type <= 1; // concrete slabs, as cObject::isSlab
        const std::vector<uint16_t> cells = cellsOf(placement);
        for (const uint16_t cell : cells) {
            const auto found = held.find(cell);
            // Only a unit may enter a cell that an earlier member holds, and only when that member
            // is a slab.
            if (found != held.end() && !(unit && found->second == Holder::Slab))
                return "The " + typeName(placement) + " would share a cell with another of the group: one object "
                                                      "holds a cell.";
        }
        // Cells are marked after the check and overwrite earlier marks. A slab then a unit leaves
        // the cell Solid, so a second unit there is refused. A unit then a slab is refused at
        // once, since a slab is a structure.
        for (const uint16_t cell : cells)
            held[cell] = slab ? Holder::Slab : Holder::Solid;
    }
    return "";
}

std::vector<uint16_t> cPlacementRule::cellsOf(const cPlacement& placement) const {
    if (placement.kind != cObject::Kind::Structure)
        return {placement.position};
    // Guards the house index before makeProbe uses it, so an unknown house gives no cells.
    if (placement.house < 0 || placement.house >= cScenario::houseCount)
        return {};
    const std::unique_ptr<cStructure> probe = makeProbe(placement);
    return probe ? probe->layoutCellsAt(placement.position) : std::vector<uint16_t>{};
}

std::unique_ptr<cStructure> cPlacementRule::makeProbe(const cPlacement& placement) const {
    // makeStructure is called on a non-const house, so the const scenario is cast. The probe
    // stands at offMap and is owned by the returned unique_ptr.
    return const_cast<cScenario&>(mScenario)
        .house(placement.house)
        .makeStructure(placement.type, placement.health, cObject::offMap);
}

std::string cPlacementRule::structureRefusal(const cPlacement& placement,
                                             const std::vector<cObjectId>& ignoring) const {
    const std::unique_ptr<cStructure> probe = makeProbe(placement);
    // A null probe is how an unknown type shows, so it is tested before any other use.
    if (!probe)
        return "The game has no structure type " + std::to_string(placement.type) + ".";
    // Only walls and slabs meet the play-area test; other structures may stand anywhere on the
    // map.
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
