/*
 * Writes the given health, facing, order and owner onto each listed object that still exists, then
 * names the edit by which fields it sets. An owner change goes through changeOwner, which copies
 * the object into the target house and removes the original.
 */
#include "edit/cSetObjectFields.h"

#include "edit/editText.h"
#include "game/cGameNames.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

void cSetObjectFields::apply(cScenario& scenario, const cGameNames&) const {
    for (const cObjectId id : ids) {
        cObject* object = scenario.findObject(id);
        if (!object)
            continue;
        if (health)
            object->health = *health;
        if (object->isUnit()) {
            auto& unit = static_cast<cUnit&>(*object);
            if (facing) {
                // Body and turret both get the facing in their second and third bytes and 0 in the
                // first; cSelectionFields reads the third byte back.
                unit.bodyOrientation = {0, *facing, *facing};
                unit.turretOrientation = {0, *facing, *facing};
            }
            if (action)
                unit.action = *action;
        }
        // The owner change comes last because it removes the object, so health, facing and order
        // must be written first for the copy to carry them. Keeping the same owner, or naming a
        // house out of range, changes nothing.
        if (house && *house != object->owner->index && *house >= 0 && *house < cScenario::houseCount)
            changeOwner(scenario, *object);
    }
}

void cSetObjectFields::changeOwner(cScenario& scenario, cObject& object) const {
    cHouse& to = scenario.house(*house);
    if (object.isUnit())
        to.copyUnit(static_cast<const cUnit&>(object));
    else
        to.copyStructure(static_cast<const cStructure&>(object));
    // `object` is gone after this call; the loop in apply moves on to the next id without touching
    // it again.
    scenario.removeObject(&object);
}

std::string cSetObjectFields::text(const cScenario& scenario, const cGameNames& names) const {
    // A single given field gets a specific name, for example only a house gives "Give to " plus
    // that house's name. Two or more fields fall back to "Change …".
    const int fields = int(health.has_value()) + int(facing.has_value()) + int(action.has_value()) + int(house.has_value());
    if (fields == 1 && action)
        return "Order " + names.actionName(*action);
    if (fields == 1 && house)
        return "Give to " + names.houseName(*house);
    if (fields == 1 && health)
        return textForObjects("Set Health of", ids, scenario, names);
    if (fields == 1 && facing)
        return textForObjects("Turn", ids, scenario, names);
    return textForObjects("Change", ids, scenario, names);
}
