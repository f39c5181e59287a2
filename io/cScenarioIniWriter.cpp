#include "io/cScenarioIniWriter.h"

#include "formats/IniFile.h"
#include "game/cGameNames.h"
#include "io/cScenarioIniPatch.h"
#include "io/cScenarioIniValues.h"
#include "io/writeFileAtomically.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <set>

namespace {

// A house without settings and objects is left out, as the game's own files do.
bool holdsAnything(const cHouse& house) {
    return house.maxUnit != 0 || house.quota != 0 || house.credits != 0 || !house.brain.empty() ||
           !house.units.empty() || !house.structures.empty();
}

} // namespace

void cScenarioIniWriter::save(const cScenario& scenario, const std::string& path) const {
    writeFileAtomically(path, text(scenario));
}

std::string cScenarioIniWriter::text(const cScenario& scenario) const {
    if (scenario.sourceText)
        return cScenarioIniPatch(scenario, mNames).text();
    return freshText(scenario);
}

std::string cScenarioIniWriter::freshText(const cScenario& scenario) const {
    const cScenarioIniValues values(mNames);
    IniFile ini;
    ini.writeString("BASIC", "LosePicture", scenario.losePicture);
    ini.writeString("BASIC", "WinPicture", scenario.winPicture);
    ini.writeString("BASIC", "BriefPicture", scenario.briefPicture);
    ini.writeInt("BASIC", "TimeOut", scenario.timeOut);
    ini.writeInt("BASIC", "MapScale", scenario.mapScale);
    ini.writeInt("BASIC", "CursorPos", scenario.cursorPos);
    ini.writeInt("BASIC", "TacticalPos", scenario.tacticalPos);
    ini.writeInt("BASIC", "LoseFlags", scenario.loseFlags);
    ini.writeInt("BASIC", "WinFlags", scenario.winFlags);
    ini.writeString("MAP", "Field", scenario.fieldList);
    ini.writeString("MAP", "Bloom", scenario.bloomList);
    ini.writeString("MAP", "Special", scenario.specialList);
    ini.writeInt("MAP", "Seed", scenario.seed);

    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse* house = &scenario.house(index);
        if (!holdsAnything(*house))
            continue;
        const std::string section = mNames.houseName(index);
        ini.writeInt(section, "Quota", house->quota);
        ini.writeInt(section, "Credits", house->credits);
        ini.writeString(section, "Brain", house->brain);
        ini.writeInt(section, "MaxUnit", house->maxUnit);
    }

    for (const cChoamEntry& entry : scenario.choam)
        ini.writeInt("CHOAM", entry.unitName, entry.count);

    int number = 0;
    for (const cTeam& team : scenario.teams)
        ini.writeString("TEAMS", std::to_string(++number), values.team(team));

    // Structures number their slots from 0, all houses' before any unit, so
    // that they stay inside the game's structure table; walls and slabs take
    // no slot unless two share a cell.
    int counter = 0;
    std::set<std::string> genKeys;
    for (int index = 0; index < cScenario::houseCount; ++index)
        for (const auto& entry : scenario.house(index).structures) {
            const cStructure& structure = *entry.second;
            const std::string genKey = cScenarioIniValues::genKey(structure);
            if (cScenarioIniValues::fitsGenForm(structure) && genKeys.insert(genKey).second)
                ini.writeString("STRUCTURES", genKey, values.genStructure(structure));
            else
                ini.writeString("STRUCTURES", cScenarioIniValues::idKey(counter++), values.structure(structure));
        }
    for (int index = 0; index < cScenario::houseCount; ++index)
        for (const auto& entry : scenario.house(index).units)
            ini.writeString("UNITS", cScenarioIniValues::idKey(counter++), values.unit(*entry.second));

    number = 0;
    for (const cReinforcement& entry : scenario.reinforcements)
        ini.writeString("REINFORCEMENTS", std::to_string(number++), values.reinforcement(entry));
    return ini.text();
}
