#include "io/cScenarioIniValues.h"

#include "game/cGameNames.h"
#include "model/cHouse.h"
#include "model/cReinforcement.h"
#include "model/cStructure.h"
#include "model/cTeam.h"
#include "model/cUnit.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

std::string joinFields(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (&field != fields.begin())
            text += ",";
        text += field;
    }
    return text;
}

constexpr uint16_t kFullHealth = 256;

} // namespace

std::string cScenarioIniValues::idKey(int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "ID%03d", number);
    return buffer;
}

int cScenarioIniValues::idNumber(const std::string& key) {
    if (key.size() < 3 || key.compare(0, 2, "ID") != 0)
        return -1;
    for (size_t i = 2; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9')
            return -1;
    return std::atoi(key.c_str() + 2);
}

bool cScenarioIniValues::fitsGenForm(const cStructure& structure) {
    return (structure.isSlab() || structure.isWall()) && structure.health == kFullHealth && structure.position != 0;
}

std::string cScenarioIniValues::genKey(const cStructure& structure) { return "GEN" + std::to_string(structure.position); }

std::string cScenarioIniValues::team(const cTeam& team) const {
    return joinFields({mNames.houseName(team.house), mNames.teamActionName(team.action),
                       mNames.movementName(team.movement), std::to_string(team.minUnits),
                       std::to_string(team.maxUnits)});
}

std::string cScenarioIniValues::unit(const cUnit& unit) const {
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
    return joinFields({mNames.houseName(reinforcement.house), mNames.unitTypeName(reinforcement.unitType),
                       cGameNames::locationName(reinforcement.location),
                       std::to_string(reinforcement.time) + (reinforcement.repeat ? "+" : "")});
}
