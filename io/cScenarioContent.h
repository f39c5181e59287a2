#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cGameNames;

// What the bytes of a file show about it before it is read as a scenario:
// whether they are text at all, and whether that text has a section the game
// reads from a scenario.
class cScenarioContent {
public:
    // Holds a zero byte, or more control bytes than a text file has.
    static bool isBinary(const std::vector<uint8_t>& bytes);
    // A line "[NAME]" with one of the scenario's sections (BASIC, MAP, a
    // house, TEAMS, UNITS, STRUCTURES, CHOAM, REINFORCEMENTS) in any letter case.
    static bool hasScenarioSection(const std::vector<uint8_t>& bytes, const cGameNames& names);
    // The reason the bytes are no scenario INI, or "" when they may be one.
    static std::string whyNotIni(const std::vector<uint8_t>& bytes, const cGameNames& names);
};
