/*
 * Adds new units and structures to a scenario and names that step. apply takes the placements in
 * order and asks a new placement rule about each one, against the scenario as the earlier ones
 * left it; only placements with an empty refusal are made. make adds the object to its house
 * without asking the rule. text picks the name from how many objects there are and whether they
 * came from a stroke.
 */
#include "edit/cPlaceObjects.h"

#include "edit/cPlacementRule.h"
#include "edit/editText.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <algorithm>

void cPlaceObjects::apply(cScenario& scenario, const cGameNames& names) const {
    for (const cPlacement& placement : objects)
        if (cPlacementRule(scenario, names).refusal(placement).empty())
            make(scenario, placement);
}

cObjectId cPlaceObjects::make(cScenario& scenario, const cPlacement& placement) {
    cHouse& owner = scenario.house(placement.house);
    if (placement.kind == cObject::Kind::Structure) {
        const cStructure* structure = owner.addStructure(placement.type, placement.health, placement.position);
        return structure ? structure->id : noObjectId;
    }
    const cUnit* unit =
        owner.addUnit(placement.type, placement.health, placement.position, placement.facing, placement.action);
    return unit ? unit->id : noObjectId;
}

std::string cPlaceObjects::text(const cScenario&, const cGameNames& names) const {
    if (objects.empty())
        return "Place Nothing";
    // A single placement counts as one type too, so a one-object stroke is named "Paint".
    const bool oneType = std::all_of(objects.begin(), objects.end(), [&](const cPlacement& p) {
        return p.kind == objects.front().kind && p.type == objects.front().type;
    });
    if (stroke && oneType)
        return "Paint " + placementTypeName(objects.front(), names);
    if (objects.size() == 1)
        return "Place " + placementTypeName(objects.front(), names);
    return "Place " + std::to_string(objects.size()) + " Objects";
}
