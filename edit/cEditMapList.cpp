#include "edit/cEditMapList.h"

#include "edit/cMapListEdits.h"
#include "model/cScenario.h"

std::string& cEditMapList::listOf(cScenario& scenario, List list) {
    switch (list) {
    case List::Field:
        return scenario.fieldList;
    case List::Bloom:
        return scenario.bloomList;
    case List::Special:
        break;
    }
    return scenario.specialList;
}

bool cEditMapList::changes(const cScenario& scenario) const {
    const bool listed = cMapListEdits::contains(listOf(const_cast<cScenario&>(scenario), list), position);
    return change == Change::Add ? !listed : listed;
}

void cEditMapList::apply(cScenario& scenario, const cGameNames&) const {
    std::string& entries = listOf(scenario, list);
    const bool changed =
        change == Change::Add ? cMapListEdits::add(entries, position) : cMapListEdits::remove(entries, position);
    if (!changed)
        return;
    scenario.placeObjectsAnew();
}

std::string cEditMapList::text(const cScenario&, const cGameNames&) const {
    const char* what = list == List::Field ? "Spice Field" : list == List::Bloom ? "Spice Bloom" : "Special";
    return std::string(change == Change::Add ? "Add " : "Delete ") + what;
}
