/*
 * Copies the values an object's INI line holds; a structure keeps angle and action at 0, and only
 * a unit fills them.
 */
#include "io/cObjectValues.h"

#include "model/cHouse.h"
#include "model/cUnit.h"

cObjectValues cObjectValues::of(const cObject& object) {
    cObjectValues values{object.kind, object.owner->index, object.typeIndex, object.health, object.position, 0, 0};
    if (object.isUnit()) {
        const cUnit& unit = static_cast<const cUnit&>(object);
        values.angle = unit.bodyOrientation[2];
        values.action = unit.action;
    }
    return values;
}
