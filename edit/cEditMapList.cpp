#include "edit/cEditMapList.h"

#include "edit/cMapListEdits.h"
#include "model/cScenario.h"

#include <algorithm>
#include <set>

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

const std::string& cEditMapList::listOf(const cScenario& scenario, List list) {
    return listOf(const_cast<cScenario&>(scenario), list);
}

bool cEditMapList::changes(const cScenario& scenario) const {
    const std::string& entries = listOf(scenario, list);
    return std::any_of(cells.begin(), cells.end(),
                       [&](uint16_t cell) { return changesCell(entries, cell); });
}

bool cEditMapList::changesCell(const std::string& entries, uint16_t cell) const {
    return cMapListEdits::contains(entries, cell) != (change == Change::Add);
}

// The map is built again once, after every cell of a stroke is in the list.
void cEditMapList::apply(cScenario& scenario, const cGameNames&) const {
    std::string& entries = listOf(scenario, list);
    bool changed = false;
    for (const uint16_t cell : cells)
        changed |= change == Change::Add ? cMapListEdits::add(entries, cell) : cMapListEdits::remove(entries, cell);
    if (changed)
        scenario.placeObjectsAnew();
}

// Named by the cells it changes: a stroke that crosses a cell twice, or
// cells already as it leaves them, counts each changed cell once.
std::string cEditMapList::text(const cScenario& scenario, const cGameNames&) const {
    const std::string& entries = listOf(scenario, list);
    std::set<uint16_t> changed;
    for (const uint16_t cell : cells)
        if (changesCell(entries, cell))
            changed.insert(cell);
    const char* what = list == List::Field ? "Spice Field" : list == List::Bloom ? "Spice Bloom" : "Special Bloom";
    const std::string verb = change == Change::Add ? "Add " : "Delete ";
    if (changed.size() <= 1)
        return verb + what;
    return verb + std::to_string(changed.size()) + " " + what + "s";
}
