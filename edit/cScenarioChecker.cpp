#include "edit/cScenarioChecker.h"

#include "edit/cScenarioCounts.h"
#include "io/cScenarioText.h"
#include "game/cGameNames.h"
#include "game/cStructureType.h"
#include "io/cScenarioIniValues.h"
#include "model/cGameContext.h"
#include "model/cHouse.h"
#include "model/cMapList.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace {

using Severity = cProblem::Severity;

constexpr size_t kTeamSlots = 16;
constexpr size_t kListBuffer = 126;

template <typename Visit>
void forEachObject(const cScenario& scenario, Visit&& visit) {
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = scenario.house(index);
        for (const auto& entry : house.structures)
            visit(static_cast<const cObject&>(*entry.second));
        for (const auto& entry : house.units)
            visit(static_cast<const cObject&>(*entry.second));
    }
}

cProblem problem(Severity severity, const char* rule, const std::string& message, const cObject* object = nullptr) {
    cProblem p;
    p.severity = severity;
    p.rule = rule;
    p.message = message;
    p.object = object ? object->id : noObjectId;
    if (object)
        p.cell = object->position;
    return p;
}

bool fits16Bits(long value) { return value >= -32768 && value <= 65535; }

} // namespace

std::vector<cProblem> cScenarioChecker::check(const cScenario& scenario,
                                              const std::vector<cLoadWarning>& loadWarnings) const {
    std::vector<cProblem> problems;
    checkUnitSlots(scenario, problems);
    checkStructureSlots(scenario, problems);
    checkLists(scenario, problems);
    checkPlayArea(scenario, problems);
    checkOverlap(scenario, problems);
    checkMapLists(scenario, problems);
    checkValues(scenario, problems);
    checkHumanHouse(scenario, problems);
    checkNames(loadWarnings, problems);
    return problems;
}

std::string cScenarioChecker::keyOf(const cObject& object) const {
    const cScenarioText::ObjectLine* line = mSource ? mSource->lineOf(object.id) : nullptr;
    return line ? line->key : std::string();
}

std::string cScenarioChecker::objectName(const cObject& object) const {
    const std::string key = keyOf(object);
    const std::string type =
        object.isUnit() ? mNames.unitTypeName(object.typeIndex) : mNames.structureTypeName(object.typeIndex);
    return mNames.houseName(object.owner->index) + " " + type + " at cell " + std::to_string(object.position) +
           (key.empty() ? std::string() : " (" + key + ")");
}

// Every unit and every reinforcement (made when the scenario loads) takes a
// slot of its pool.
void cScenarioChecker::checkUnitSlots(const cScenario& scenario, std::vector<cProblem>& problems) const {
    const cScenarioCounts counts(scenario);
    for (size_t index = 0; index < cScenarioCounts::poolCount; ++index) {
        const auto pool = static_cast<cScenarioCounts::Pool>(index);
        const size_t count = counts.used(pool);
        const size_t slots = cScenarioCounts::slots(pool);
        if (count > slots)
            problems.push_back(problem(Severity::Error, "unit-slots",
                                       std::to_string(count) + " " + cScenarioCounts::poolName(pool) +
                                           " (units and reinforcements); the game holds " + std::to_string(slots) +
                                           " and drops the rest"));
    }
}

void cScenarioChecker::checkStructureSlots(const cScenario& scenario, std::vector<cProblem>& problems) const {
    std::map<int, const cObject*> slots;
    forEachObject(scenario, [&](const cObject& object) {
        if (object.isUnit())
            return;
        const std::string key = keyOf(object);
        const int slot = cScenarioIniValues::idNumber(key);
        if (slot < 0)
            return;
        if (slot >= cScenarioIniValues::structureSlots)
            problems.push_back(problem(Severity::Error, "structure-slot",
                                       objectName(object) + " has the key " + key +
                                           "; the game's structure slots are 0-78, so it is not placed",
                                       &object));
        else if (!slots.emplace(slot, &object).second)
            problems.push_back(problem(Severity::Error, "structure-slot",
                                       objectName(object) + " has the key " + key + " of " +
                                           objectName(*slots[slot]) + "; the game drops one of them",
                                       &object));
    });
}

void cScenarioChecker::checkLists(const cScenario& scenario, std::vector<cProblem>& problems) const {
    if (scenario.teams.size() > kTeamSlots)
        problems.push_back(problem(Severity::Error, "team-count",
                                   std::to_string(scenario.teams.size()) +
                                       " teams; the game keeps 16 and drops the rest"));
    std::set<int> keys;
    for (const cReinforcement& reinforcement : scenario.reinforcements) {
        if (reinforcement.key.empty())
            continue;
        const int slot = std::atoi(reinforcement.key.c_str());
        if (slot < 0 || slot >= cReinforcement::slots)
            problems.push_back(problem(Severity::Error, "reinforcement-key",
                                       "reinforcement " + reinforcement.key +
                                           ": the game keeps reinforcements in slots 0-15 and writes past them"));
        else if (!keys.insert(slot).second)
            problems.push_back(problem(Severity::Warning, "reinforcement-key",
                                       "reinforcement " + reinforcement.key + " takes slot " + std::to_string(slot) +
                                           " as an earlier one does; the game puts the later one in that slot in place of the earlier"));
    }
    if (scenario.reinforcements.size() > static_cast<size_t>(cReinforcement::slots))
        problems.push_back(problem(Severity::Error, "reinforcement-key",
                                   std::to_string(scenario.reinforcements.size()) +
                                       " reinforcements; the game keeps 16"));
}

void cScenarioChecker::checkPlayArea(const cScenario& scenario, std::vector<cProblem>& problems) const {
    if (scenario.mapScale < 0 || scenario.mapScale > 2)
        return;
    const cPlayArea area = scenario.game().playArea(scenario.mapScale);
    forEachObject(scenario, [&](const cObject& object) {
        if (area.holds(object.position))
            return;
        const cStructure* structure = object.isStructure() ? static_cast<const cStructure*>(&object) : nullptr;
        if (structure && (structure->isSlab() || structure->isWall()))
            problems.push_back(problem(Severity::Error, "outside-play-area",
                                       objectName(object) + " lies outside the play area; the game does not place it",
                                       &object));
        else if (structure)
            problems.push_back(problem(Severity::Warning, "outside-play-area",
                                       objectName(object) + " lies outside the play area", &object));
        else
            problems.push_back(problem(Severity::Warning, "outside-play-area",
                                       objectName(object) +
                                           " lies outside the play area; from the third mission on the game removes it",
                                       &object));
    });
}

// The game checks a structure's top-left cell only and drops the later object.
void cScenarioChecker::checkOverlap(const cScenario& scenario, std::vector<cProblem>& problems) const {
    std::map<int, const cObject*> units;
    std::map<int, const cObject*> structureCells;
    forEachObject(scenario, [&](const cObject& object) {
        if (object.isUnit()) {
            if (!units.emplace(object.position, &object).second)
                problems.push_back(problem(Severity::Error, "overlap",
                                           objectName(object) + " stands on the cell of " +
                                               objectName(*units[object.position]) + "; the game drops one of them",
                                           &object));
            return;
        }
        if (object.isSlab())
            return;
        const auto* structure = static_cast<const cStructure*>(&object);
        cGameContext& game = scenario.game();
        const uint16_t layout = structure->type->layout;
        const uint16_t count = game.layoutTileCount(layout);
        for (uint16_t k = 0; k < count; ++k) {
            const int cell = object.position + game.layoutTile(layout, k);
            const auto [found, isNew] = structureCells.emplace(cell, &object);
            if (!isNew && found->second != &object) {
                problems.push_back(problem(Severity::Error, "overlap",
                                           objectName(object) + " overlaps " + objectName(*found->second) +
                                               "; the game drops the later one",
                                           &object));
                break;
            }
        }
    });
}

void cScenarioChecker::checkMapLists(const cScenario& scenario, std::vector<cProblem>& problems) const {
    for (const auto& [key, list] : {std::pair<const char*, const std::string*>{"Field", &scenario.fieldList},
                                    {"Bloom", &scenario.bloomList},
                                    {"Special", &scenario.specialList}}) {
        if (list->size() > kListBuffer)
            problems.push_back(problem(Severity::Error, "list-length",
                                       std::string(key) + " is " + std::to_string(list->size()) +
                                           " characters long; the game reads 126 and corrupts memory past them"));
        for (const std::string& entry : cMapList::outOfMapEntries(*list))
            problems.push_back(problem(Severity::Warning, "list-cell",
                                       std::string(key) + " entry \"" + entry + "\" names no cell 0-4095"));
    }
}

// The document holds the low 16 bits; the source text says what was written.
void cScenarioChecker::checkValues(const cScenario& scenario, std::vector<cProblem>& problems) const {
    if (!mSource)
        return;
    const IniText& text = mSource->text;
    auto checkValue = [&](const std::string& section, const std::string& key) {
        const std::optional<IniEntry> entry = text.find(section, key);
        if (!entry)
            return;
        const long value = std::strtol(entry->value.c_str(), nullptr, 10);
        if (!fits16Bits(value))
            problems.push_back(problem(Severity::Error, "value-range",
                                       "[" + section + "] " + key + "=" + entry->value +
                                           " does not fit 16 bits; the game reads " +
                                           std::to_string(static_cast<uint16_t>(value))));
    };
    for (int index = 0; index < cScenario::houseCount; ++index)
        for (const char* key : {"Credits", "Quota", "MaxUnit"})
            checkValue(mNames.houseName(index), key);
    for (const cChoamEntry& entry : scenario.choam)
        checkValue("CHOAM", entry.unitName);
}

void cScenarioChecker::checkHumanHouse(const cScenario& scenario, std::vector<cProblem>& problems) const {
    int humans = 0;
    for (int index = 0; index < cScenario::houseCount; ++index) {
        std::string brain = scenario.house(index).brain;
        for (char& c : brain)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        humans += brain == "human";
    }
    if (humans != 1)
        problems.push_back(problem(Severity::Error, "human-house",
                                   std::to_string(humans) + " houses have Brain=Human; the game needs exactly one"));
}

void cScenarioChecker::checkNames(const std::vector<cLoadWarning>& loadWarnings, std::vector<cProblem>& problems) const {
    for (const cLoadWarning& warning : loadWarnings)
        if (warning.message.find("matches no") != std::string::npos ||
            warning.message.find("is not \"") != std::string::npos ||
            warning.message.find("not known") != std::string::npos)
            problems.push_back(problem(Severity::Warning, "unknown-name", warning.text()));
}
