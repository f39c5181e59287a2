/*
 * Builds edit names from the game's type names: a single found object gives the verb and its type
 * name, and anything else gives the verb and a count.
 */
#include "edit/editText.h"

#include "game/cGameNames.h"
#include "model/cScenario.h"

std::string objectTypeName(const cObject& object, const cGameNames& names) {
    // Anything that is not a structure is named as a unit type.
    return object.isStructure() ? names.structureTypeName(object.typeIndex) : names.unitTypeName(object.typeIndex);
}

std::string placementTypeName(const cPlacement& placement, const cGameNames& names) {
    return placement.kind == cObject::Kind::Structure ? names.structureTypeName(placement.type)
                                                      : names.unitTypeName(placement.type);
}

std::string textForObjects(const std::string& verb, const std::vector<cObjectId>& ids, const cScenario& scenario,
                           const cGameNames& names) {
    // A single id whose object is gone falls through to the count form, giving "Delete 1 Objects";
    // an empty list gives "Delete 0 Objects".
    if (ids.size() == 1)
        if (const cObject* object = scenario.findObject(ids.front()))
            return verb + " " + objectTypeName(*object, names);
    return verb + " " + std::to_string(ids.size()) + " Objects";
}
