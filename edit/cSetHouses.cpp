/*
 * Applies each house change in list order. A change without settings writes the defaults (zero
 * credits, quota and unit limit, empty brain), which is how a house is taken out.
 */
#include "edit/cSetHouses.h"

#include "game/cGameNames.h"
#include "model/cHouse.h"
#include "model/cScenario.h"

void cSetHouses::apply(cScenario& scenario, const cGameNames&) const {
    for (const Change& change : changes) {
        // House indexes outside the scenario's range are skipped silently.
        if (change.house < 0 || change.house >= cScenario::houseCount)
            continue;
        cHouse& house = scenario.house(change.house);
        const Settings settings = change.settings.value_or(Settings{});
        house.credits = settings.credits;
        house.quota = settings.quota;
        house.maxUnit = settings.maxUnit;
        house.brain = settings.brain;
    }
}

std::string cSetHouses::text(const cScenario&, const cGameNames& names) const {
    // Only a single change without settings reads as a removal; any other list is named "Houses".
    if (changes.size() == 1 && !changes.front().settings)
        return "Remove " + names.houseName(changes.front().house);
    return "Houses";
}
