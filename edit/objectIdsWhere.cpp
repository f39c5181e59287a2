/*
 * Walks every house's units and then its structures, collecting the ids the test accepts;
 * newestObjectId reuses that walk with a test that records the largest id and accepts none.
 */
#include "edit/objectIdsWhere.h"

#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <algorithm>

std::vector<cObjectId> objectIdsWhere(const cScenario& scenario, const std::function<bool(const cObject&)>& test) {
    std::vector<cObjectId> ids;
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = scenario.house(index);
        for (const auto& entry : house.units)
            if (test(*entry.second))
                ids.push_back(entry.second->id);
        for (const auto& entry : house.structures)
            if (test(*entry.second))
                ids.push_back(entry.second->id);
    }
    return ids;
}

cObjectId newestObjectId(const cScenario& scenario) {
    cObjectId newest = noObjectId;
    // Returning false keeps the id vector empty; only the running maximum matters.
    objectIdsWhere(scenario, [&](const cObject& object) {
        newest = std::max(newest, object.id);
        return false;
    });
    return newest;
}
