#pragma once

#include <array>
#include <cstdint>
#include <string>

class cGameExe;

// A unit order as the game's action table describes it; the whole 12-byte
// entry is kept as stored.
class cActionType {
public:
    static constexpr uint16_t count = 14;
    static constexpr size_t entrySize = 12;
    static constexpr std::array<size_t, 1> textPointers{0x02};

    // Reads entry `index` (below count) of the action table.
    cActionType(const cGameExe& exe, uint16_t index);

    uint16_t index;
    std::string name;           // the order's name in the UNITS section
    std::array<uint8_t, entrySize> entry;
};
