/*
 * Turns the listed units by step and puts facings into words.
 */
#include "edit/cRotateUnits.h"

#include "edit/editText.h"
#include "model/cScenario.h"
#include "model/cUnit.h"

void cRotateUnits::apply(cScenario& scenario, const cGameNames&) const {
    for (const cObjectId id : ids) {
        cObject* object = scenario.findObject(id);
        if (!object || !object->isUnit())
            continue;
        auto& unit = static_cast<cUnit&>(*object);
        // The sum wraps in uint8_t, so 240 plus 32 gives 16. Body and turret both get {0, facing,
        // facing}.
        const uint8_t facing = static_cast<uint8_t>(unit.bodyOrientation[2] + step);
        unit.bodyOrientation = {0, facing, facing};
        unit.turretOrientation = {0, facing, facing};
    }
}

std::string cRotateUnits::text(const cScenario& scenario, const cGameNames& names) const {
    return textForObjects("Rotate", ids, scenario, names);
}

std::string cRotateUnits::facingText(uint8_t facing) {
    static const char* const kDirections[] = {"north", "north-east", "east",  "south-east",
                                              "south", "south-west", "west",  "north-west"};
    // Adding half an eighth centres each name on its facing, and the uint8_t cast wraps the top.
    // So 240 becomes 0, north, and 40 becomes 56, index 1, north-east.
    const int direction = static_cast<uint8_t>(facing + eighthTurn / 2) / eighthTurn;
    return std::string(kDirections[direction]) + " (" + std::to_string(facing) + ")";
}
