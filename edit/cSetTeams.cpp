/*
 * Replaces the scenario's AI teams wholesale with the stored entries and names the edit "Teams".
 */
#include "edit/cSetTeams.h"

#include "model/cScenario.h"

void cSetTeams::apply(cScenario& scenario, const cGameNames&) const { scenario.teams = entries; }

std::string cSetTeams::text(const cScenario&, const cGameNames&) const { return "Teams"; }
