/*
 * Dispatches a cEdit to its alternative's apply or text. applyEdit then marks the scenario
 * modified after any applied change.
 */
#include "edit/cEdit.h"

#include "model/cScenario.h"

void applyEdit(cScenario& scenario, const cEdit& edit, const cGameNames& names) {
    std::visit([&](const auto& change) { change.apply(scenario, names); }, edit);
    scenario.setModified(true);
}

std::string describeEdit(const cScenario& scenario, const cEdit& edit, const cGameNames& names) {
    return std::visit([&](const auto& change) { return change.text(scenario, names); }, edit);
}
