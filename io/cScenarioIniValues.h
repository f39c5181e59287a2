#pragma once

#include <string>
#include <string_view>

#include "io/cIniSetting.h"

#include <vector>

class cGameNames;
class cScenario;
class cStructure;
class cUnit;
struct cReinforcement;
struct cTeam;

// The values of a scenario's list entries as the game reads them, and the
// keys that hold them.
class cScenarioIniValues {
public:
    // The first structure slot that is not the game's own (walls and slabs).
    static constexpr int structureSlots = 79;

    explicit cScenarioIniValues(const cGameNames& names) : mNames(names) {}

    // "ID" + the number with at least three digits.
    static std::string idKey(int number);
    // The number of an "ID" key; -1 for any other key.
    static int idNumber(std::string_view key);
    // Walls and slabs are written under "GEN" + their cell, which takes no
    // slot, when the short form holds them: full health and a cell other
    // than 0 ("GEN0" reads back in the long form).
    static bool fitsGenForm(const cStructure& structure);
    static std::string genKey(const cStructure& structure);

    // The single values in the order a fresh file writes them: [BASIC],
    // [MAP], then every house's Quota, Credits, Brain and MaxUnit.
    std::vector<cIniSetting> settings(const cScenario& scenario) const;
    std::string team(const cTeam& team) const;
    std::string unit(const cUnit& unit) const;
    std::string structure(const cStructure& structure) const;
    std::string genStructure(const cStructure& structure) const;
    std::string reinforcement(const cReinforcement& reinforcement) const;

private:
    const cGameNames& mNames;
};
