#include "edit/cPasteObjects.h"

#include "edit/cPlaceObjects.h"
#include "edit/cPlacementRule.h"
#include "edit/editText.h"

namespace {

const char* verbName(cPasteObjects::Verb verb) {
    switch (verb) {
    case cPasteObjects::Verb::Paste: return "Paste";
    case cPasteObjects::Verb::Duplicate: return "Duplicate";
    case cPasteObjects::Verb::Mirror: return "Mirror";
    }
    return "Paste";
}

} // namespace

std::string cPasteObjects::refusal(const cScenario& scenario, const cGameNames& names) const {
    // An empty group gets its own message before the placement rule is asked.
    if (objects.empty())
        return "There is nothing to paste.";
    return cPlacementRule(scenario, names).groupRefusal(objects);
}

void cPasteObjects::apply(cScenario& scenario, const cGameNames& names) const {
    // The group is checked as one before any object is made, so a refusal leaves the scenario
    // untouched.
    if (!refusal(scenario, names).empty())
        return;
    for (const cPlacement& placement : objects)
        cPlaceObjects::make(scenario, placement);
}

std::string cPasteObjects::text(const cScenario&, const cGameNames& names) const {
    const std::string verb = verbName(this->verb);
    // A single object is named by its type; a group is named by its count, as in "Duplicate 3
    // Objects".
    if (objects.size() == 1)
        return verb + " " + placementTypeName(objects.front(), names);
    return verb + " " + std::to_string(objects.size()) + " Objects";
}
