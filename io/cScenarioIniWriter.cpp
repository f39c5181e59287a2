#include "io/cScenarioIniWriter.h"

#include "formats/IniFile.h"
#include "game/cGameNames.h"
#include "io/writeFileAtomically.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <cstdio>

namespace {

// "ID" + the counter with at least three digits.
std::string idKey(int counter) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "ID%03d", counter);
    return buffer;
}

std::string joinFields(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty() || &field != fields.begin())
            text += ",";
        text += field;
    }
    return text;
}

} // namespace

void cScenarioIniWriter::save(const cScenario& scenario, const std::string& path) const {
    writeFileAtomically(path, text(scenario));
}

std::string cScenarioIniWriter::text(const cScenario& scenario) const {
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
        if (house->maxUnit == 0)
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
        ini.writeString("TEAMS", std::to_string(++number),
                        joinFields({mNames.houseName(team.house), mNames.teamActionName(team.action),
                                    mNames.movementName(team.movement), std::to_string(team.minUnits),
                                    std::to_string(team.maxUnits)}));

    int counter = 0;
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse* house = &scenario.house(index);
        const std::string houseName = mNames.houseName(index);
        for (const auto& [type, structure] : house->structures) {
            const std::string typeName = mNames.structureTypeName(type);
            // "GEN0" would read back in the long form and lose the structure,
            // so a GEN type on cell 0 is written in the long form itself.
            if ((type == 0 || type == 1 || type == 14) && structure->position != 0)
                ini.writeString("STRUCTURES", "GEN" + std::to_string(structure->position),
                                joinFields({houseName, typeName}));
            else
                ini.writeString("STRUCTURES", idKey(counter++),
                                joinFields({houseName, typeName, std::to_string(structure->health),
                                            std::to_string(structure->position)}));
        }
        for (const auto& [type, unit] : house->units)
            ini.writeString("UNITS", idKey(counter++),
                            joinFields({houseName, mNames.unitTypeName(type), std::to_string(unit->health),
                                        std::to_string(unit->position), std::to_string(unit->bodyOrientation[2]),
                                        mNames.actionName(unit->action)}));
    }

    number = 0;
    for (const cReinforcement& entry : scenario.reinforcements)
        ini.writeString("REINFORCEMENTS", std::to_string(++number),
                        joinFields({mNames.houseName(entry.house), mNames.unitTypeName(entry.unitType),
                                    cGameNames::locationName(entry.location),
                                    std::to_string(entry.time) + (entry.repeat ? "+" : "")}));
    return ini.text();
}
