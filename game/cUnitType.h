#pragma once

#include <array>
#include <cstdint>
#include <string>

class cGameExe;

// A unit type as the game's unit table describes it. The fields the editor
// reads are named; the whole 90-byte entry is kept as the game stores it.
class cUnitType {
public:
    static constexpr uint16_t count = 27;
    static constexpr size_t entrySize = 90;
    static constexpr std::array<size_t, 2> textPointers{0x02, 0x08};

    // Reads entry `index` (below count) of the unit table.
    cUnitType(const cGameExe& exe, uint16_t index);

    uint16_t index;
    std::string name;           // the type's name in scenario files
    std::string secondText;
    uint16_t flags;             // 0x40: the turret has its own orientation
    uint16_t iconShape;
    uint16_t movementType;      // 0-5; 5 draws the body without the orientation table
    uint16_t bodyShape;         // first body shape, 0xFFFF = none
    uint16_t turretShape;       // first turret shape, 0xFFFF = none
    uint16_t frameMode;         // how the body frame follows the orientation (1-4)
    std::array<uint8_t, entrySize> entry;
};
