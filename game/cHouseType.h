#pragma once

#include <array>
#include <cstdint>
#include <string>

class cGameExe;

// A house as the game's house table describes it. The fields the editor
// reads are named; the whole 30-byte entry is kept as stored.
class cHouseType {
public:
    static constexpr uint16_t count = 6;
    static constexpr size_t entrySize = 30;
    static constexpr std::array<size_t, 2> textPointers{0x00, 0x1A};

    // Reads entry `index` (below count) of the house table.
    cHouseType(const cGameExe& exe, uint16_t index);

    uint16_t index;
    std::string name;           // also the house's section name in scenario files
    uint16_t colourBase;        // first of the sixteen palette entries of the house's colours
    std::string letter;         // one character: scenario files are "SCEN" + letter + "nnn.INI"
    std::string secondText;
    std::array<uint8_t, entrySize> entry;
};
