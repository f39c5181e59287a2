#include "io/cScenarioIniWriter.h"

#include "formats/IniText.h"
#include "io/cScenarioText.h"
#include "game/cGameNames.h"
#include "io/cScenarioIniPatch.h"
#include "io/cScenarioIniValues.h"
#include "io/writeFileAtomically.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <set>
#include <utility>
#include <vector>

void cScenarioIniWriter::save(const cScenario& scenario, const cScenarioText* source, const std::string& path) const {
    writeFileAtomically(path, text(scenario, source));
}

std::string cScenarioIniWriter::text(const cScenario& scenario, const cScenarioText* source) const {
    if (source)
        return cScenarioIniPatch(scenario, *source, mNames).text();
    return freshText(scenario);
}

// The shipped scenarios' layout: sections in the order the game reads them,
// each followed by a blank line, lines ended by CR LF. The sections are laid
// out first, empty, so that each key lands under its header.
std::string cScenarioIniWriter::freshText(const cScenario& scenario) const {
    const cScenarioIniValues values(mNames);
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections;
    const auto section = [&](const std::string& name) -> std::vector<std::pair<std::string, std::string>>& {
        return sections.emplace_back(name, std::vector<std::pair<std::string, std::string>>{}).second;
    };
    // A house without settings and objects is left out, as the game's own files do.
    for (const cIniSetting& setting : values.settings(scenario)) {
        if (setting.house >= 0 && !scenario.house(setting.house).holdsAnything())
            continue;
        if (sections.empty() || sections.back().first != setting.section)
            section(setting.section);
        sections.back().second.emplace_back(setting.key, setting.value);
    }
    if (!scenario.choam.empty()) {
        auto& choam = section("CHOAM");
        for (const cChoamEntry& entry : scenario.choam)
            choam.emplace_back(entry.unitName, std::to_string(entry.count));
    }
    if (!scenario.teams.empty()) {
        auto& teams = section("TEAMS");
        for (const cTeam& team : scenario.teams)
            teams.emplace_back(std::to_string(teams.size() + 1), values.team(team));
    }
    addObjects(scenario, values, section);
    if (!scenario.reinforcements.empty()) {
        auto& reinforcements = section("REINFORCEMENTS");
        for (const cReinforcement& entry : scenario.reinforcements)
            reinforcements.emplace_back(std::to_string(reinforcements.size()), values.reinforcement(entry));
    }

    std::string skeleton;
    for (const auto& [name, keys] : sections)
        skeleton += (skeleton.empty() ? "[" : "\r\n[") + name + "]\r\n";
    IniText text(std::vector<uint8_t>(skeleton.begin(), skeleton.end()));
    for (const auto& [name, keys] : sections)
        for (const auto& [key, value] : keys)
            text.addKey(name, key, value);
    return text.text();
}

// Structures number their slots from 0, all houses' before any unit, so
// that they stay inside the game's structure table; walls and slabs take
// no slot unless two share a cell.
template <typename Section>
void cScenarioIniWriter::addObjects(const cScenario& scenario, const cScenarioIniValues& values,
                                    Section&& section) const {
    int counter = 0;
    std::set<std::string> genKeys;
    std::vector<std::pair<std::string, std::string>> structures;
    for (int index = 0; index < cScenario::houseCount; ++index)
        for (const auto& entry : scenario.house(index).structures) {
            const cStructure& structure = *entry.second;
            const std::string genKey = cScenarioIniValues::genKey(structure);
            if (cScenarioIniValues::fitsGenForm(structure) && genKeys.insert(genKey).second)
                structures.emplace_back(genKey, values.genStructure(structure));
            else
                structures.emplace_back(cScenarioIniValues::idKey(counter++), values.structure(structure));
        }
    std::vector<std::pair<std::string, std::string>> units;
    for (int index = 0; index < cScenario::houseCount; ++index)
        for (const auto& entry : scenario.house(index).units)
            units.emplace_back(cScenarioIniValues::idKey(counter++), values.unit(*entry.second));
    if (!structures.empty())
        section("STRUCTURES") = std::move(structures);
    if (!units.empty())
        section("UNITS") = std::move(units);
}
