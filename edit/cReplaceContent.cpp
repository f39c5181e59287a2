/*
 * Restores the kept state into the scenario; the step's text is its stored name.
 */
#include "edit/cReplaceContent.h"

#include "edit/cScenarioState.h"

void cReplaceContent::apply(cScenario& scenario, const cGameNames&) const { content->restore(scenario); }

std::string cReplaceContent::text(const cScenario&, const cGameNames&) const { return name; }
