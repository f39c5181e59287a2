/*
 * Moves a set of objects by a column and row offset. The whole set is first checked against the
 * placement rule; then only positions are rewritten and every object's cells are rebuilt.
 */
#include "edit/cMoveObjects.h"

#include "edit/cPlacementRule.h"
#include "edit/editText.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cUnit.h"

uint16_t cMoveObjects::destination(const cObject& object) const {
    const int column = object.position % cMapGrid::side + columns;
    const int row = object.position / cMapGrid::side + rows;
    // A shift past an edge gives offMap rather than wrapping: the last column moved one right does
    // not land on the next row.
    if (column < 0 || row < 0 || column >= cMapGrid::side || row >= cMapGrid::side)
        return cObject::offMap;
    return static_cast<uint16_t>(row * cMapGrid::side + column);
}

std::string cMoveObjects::refusal(const cScenario& scenario, const cGameNames& names) const {
    const cPlacementRule rule(scenario, names);
    for (const cObjectId id : ids) {
        const cObject* object = scenario.findObject(id);
        if (!object)
            continue;
        cPlacement placement{object->kind, object->typeIndex, object->owner->index, destination(*object)};
        // Each object is checked at its destination with the whole moving set handed to the rule.
        // The first refusal ends the check.
        const std::string why = rule.refusal(placement, ids);
        if (!why.empty())
            return why;
    }
    return "";
}

// The objects change cell where they are, keeping their ids and lines; then
// every object takes its cells anew, so cells they shared stay right.
void cMoveObjects::apply(cScenario& scenario, const cGameNames& names) const {
    // A zero offset, or any refusal, leaves the scenario exactly as it was.
    if ((columns == 0 && rows == 0) || !refusal(scenario, names).empty())
        return;
    std::vector<cObject*> moving;
    // Ids that are not found are skipped.
    for (const cObjectId id : ids)
        if (cObject* object = scenario.findObject(id))
            moving.push_back(object);
    for (cObject* object : moving)
        object->position = destination(*object);
    // One rebuild after all positions are set, so cells the objects shared before or after the
    // move come out right.
    scenario.placeObjectsAnew();
}

std::string cMoveObjects::text(const cScenario& scenario, const cGameNames& names) const {
    return textForObjects("Move", ids, scenario, names);
}
