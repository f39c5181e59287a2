#pragma once

#include "model/cReinforcement.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;
struct cReinforcement;

// One row of the Reinforcements dialog: its five texts.
struct cReinforcementText {
    std::string repeat; // "True" or anything else
    std::string time;
    std::string direction;
    std::string unitType;
    std::string house;

    // The row of a reinforcement; `houseName` and `unitName` are looked up by
    // the caller, the direction is the location name ("" past the table).
    static cReinforcementText fromReinforcement(const cReinforcement& reinforcement, const std::string& houseName,
                                                const std::string& unitName);
    bool repeats() const { return repeat == "True"; }
    // As cTeamRow: a row without a known house is refused by the row editor.
    bool namesHouse(const std::vector<std::string>& houseNames) const;
    // Why the time cannot be taken (no 16-bit number); empty when it can.
    std::string refusal() const;
    // The row as a reinforcement taking the key and line of `base`; names
    // that match nothing are taken as cTeamRow::toTeam takes them.
    cReinforcement toReinforcement(const cGameNames& names, cReinforcement base) const;
};
