/*
 * Turns a scenario's fields into the INI keys and comma-joined values the game reads. idKey and
 * idNumber convert between numbers and "ID" keys, while fitsGenForm and genKey decide when a wall
 * or slab takes the short "GEN" key. settings lists the single values in write order, and the
 * object formatters join names from the shared cGameNames with decimal numbers. Each formatter
 * reads only the object it is given and that name table, so the calls can come in any order.
 */
#include "io/cScenarioIniValues.h"

#include "game/cGameNames.h"
#include "model/cHouse.h"
#include "model/cReinforcement.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cTeam.h"
#include "model/cUnit.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

// Fields are joined by commas with no spaces, and the address test keeps a comma off the first
// field: {"A","B"} gives "A,B", and an empty list gives "".
std::string joinFields(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (&field != fields.begin())
            text += ",";
        text += field;
    }
    return text;
}

// The only health at which a wall or slab may take the GEN form, since genStructure writes no
// health field.
constexpr uint16_t kFullHealth = 256;

} // namespace

std::string cScenarioIniValues::idKey(int number) {
    char buffer[16];
    // %03d pads to at least three digits, so 7 gives "ID007" and 1234 gives "ID1234"; the 16-byte
    // buffer holds any int.
    std::snprintf(buffer, sizeof buffer, "ID%03d", number);
    return buffer;
}

int cScenarioIniValues::idNumber(std::string_view key) {
    // A bare "ID" has no digits and counts as another key; leading zeros are accepted, so "ID007"
    // gives 7.
    if (key.size() < 3 || key.substr(0, 2) != "ID")
        return -1;
    int number = 0;
    for (size_t i = 2; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9')
            return -1;
        // Once the number passes 100000000, later digits are dropped, so it stays below 1000000009
        // and cannot overflow int.
        number = number > 100000000 ? number : number * 10 + (key[i] - '0');
    }
    return number;
}

bool cScenarioIniValues::fitsGenForm(const cStructure& structure) {
    return (structure.isSlab() || structure.isWall()) && structure.health == kFullHealth && structure.position != 0;
}

std::string cScenarioIniValues::genKey(const cStructure& structure) { return "GEN" + std::to_string(structure.position); }

std::vector<cIniSetting> cScenarioIniValues::settings(const cScenario& s) const {
    // Entries outside a house carry -1 as their house, and house entries carry their index, which
    // lets callers skip or compare by house.
    std::vector<cIniSetting> settings = {
        {"BASIC", "LosePicture", s.losePicture, -1},
        {"BASIC", "WinPicture", s.winPicture, -1},
        {"BASIC", "BriefPicture", s.briefPicture, -1},
        {"BASIC", "TimeOut", std::to_string(s.timeOut), -1},
        {"BASIC", "MapScale", std::to_string(s.mapScale), -1},
        {"BASIC", "CursorPos", std::to_string(s.cursorPos), -1},
        {"BASIC", "TacticalPos", std::to_string(s.tacticalPos), -1},
        {"BASIC", "LoseFlags", std::to_string(s.loseFlags), -1},
        {"BASIC", "WinFlags", std::to_string(s.winFlags), -1},
        {"MAP", "Field", s.fieldList, -1},
        {"MAP", "Bloom", s.bloomList, -1},
        {"MAP", "Special", s.specialList, -1},
        {"MAP", "Seed", std::to_string(s.seed), -1},
    };
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = s.house(index);
        // Each house's values go under a section named after that house.
        const std::string section = mNames.houseName(index);
        settings.push_back({section, "Quota", std::to_string(house.quota), index});
        settings.push_back({section, "Credits", std::to_string(house.credits), index});
        settings.push_back({section, "Brain", house.brain, index});
        settings.push_back({section, "MaxUnit", std::to_string(house.maxUnit), index});
    }
    return settings;
}

std::string cScenarioIniValues::team(const cTeam& team) const {
    // Field order is house, team action, movement as stored, minimum units, then maximum units.
    return joinFields({mNames.houseName(team.house), mNames.teamActionName(team.action),
                       team.movement, std::to_string(team.minUnits),
                       std::to_string(team.maxUnits)});
}

std::string cScenarioIniValues::unit(const cUnit& unit) const {
    // Of the unit's orientations, only the third entry of bodyOrientation is written.
    return joinFields({mNames.houseName(unit.owner->index), mNames.unitTypeName(unit.typeIndex),
                       std::to_string(unit.health), std::to_string(unit.position),
                       std::to_string(unit.bodyOrientation[2]), mNames.actionName(unit.action)});
}

std::string cScenarioIniValues::structure(const cStructure& structure) const {
    return joinFields({mNames.houseName(structure.owner->index), mNames.structureTypeName(structure.typeIndex),
                       std::to_string(structure.health), std::to_string(structure.position)});
}

std::string cScenarioIniValues::genStructure(const cStructure& structure) const {
    return joinFields({mNames.houseName(structure.owner->index), mNames.structureTypeName(structure.typeIndex)});
}

std::string cScenarioIniValues::reinforcement(const cReinforcement& reinforcement) const {
    // A repeating reinforcement gets a "+" after its time, so time 5 with repeat gives "…,5+".
    return joinFields({mNames.houseName(reinforcement.house), mNames.unitTypeName(reinforcement.unitType),
                       cGameNames::locationName(reinforcement.location),
                       std::to_string(reinforcement.time) + (reinforcement.repeat ? "+" : "")});
}
