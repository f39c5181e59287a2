#pragma once

#include <array>
#include <cstdint>
#include <string>

class cGameExe;

// A structure type as the game's structure table describes it. The fields
// the editor reads are named; the whole 96-byte entry is kept as stored.
class cStructureType {
public:
    static constexpr uint16_t count = 19;
    static constexpr size_t entrySize = 96;
    static constexpr std::array<size_t, 2> textPointers{0x02, 0x08};
    // Where the drawing fields lie in an entry.
    static constexpr size_t iconShapeAt = 0x14;
    static constexpr size_t tileGroupAt = 0x3C;
    static constexpr uint16_t noTileGroup = 0xFFFF;

    // Reads entry `index` (below count) of the structure table.
    cStructureType(const cGameExe& exe, uint16_t index);

    uint16_t index;
    std::string name;
    std::string secondText;
    uint16_t iconShape;
    uint16_t layout;            // index into the layout tables
    uint16_t tileGroup;         // ICON.MAP group with the structure's tiles, 0xFFFF = none
    std::array<uint8_t, entrySize> entry;
};
