/*
 * Applies a delete step by removing each listed object from the scenario, and names the step with
 * its verb through textForObjects.
 */
#include "edit/cDeleteObjects.h"

#include "edit/editText.h"
#include "model/cScenario.h"

void cDeleteObjects::apply(cScenario& scenario, const cGameNames&) const {
    for (const cObjectId id : ids)
        scenario.removeObject(scenario.findObject(id));
}

std::string cDeleteObjects::text(const cScenario& scenario, const cGameNames& names) const {
    return textForObjects(verb, ids, scenario, names);
}
