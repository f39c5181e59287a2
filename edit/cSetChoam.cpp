/*
 * Replaces the scenario's starport stock wholesale with the stored entries and names the edit
 * "Starport Stock".
 */
#include "edit/cSetChoam.h"

#include "model/cScenario.h"

void cSetChoam::apply(cScenario& scenario, const cGameNames&) const { scenario.choam = entries; }

std::string cSetChoam::text(const cScenario&, const cGameNames&) const { return "Starport Stock"; }
