/*
 * Replaces the scenario's reinforcements wholesale with the stored entries and names the edit
 * "Reinforcements".
 */
#include "edit/cSetReinforcements.h"

#include "model/cScenario.h"

void cSetReinforcements::apply(cScenario& scenario, const cGameNames&) const { scenario.reinforcements = entries; }

std::string cSetReinforcements::text(const cScenario&, const cGameNames&) const { return "Reinforcements"; }
