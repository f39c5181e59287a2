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
    // Where the drawing fields lie in an entry.
    static constexpr size_t iconShapeAt = 0x14;
    static constexpr size_t bodyShapeAt = 0x44;
    static constexpr size_t turretShapeAt = 0x46;
    static constexpr size_t frameModeAt = 0x4A;
    static constexpr uint16_t noShape = 0xFFFF;
    // The starport sells the types below this one.
    static constexpr uint16_t starportTypeCount = 18;
    // Frame modes 1-2 turn the body through the orientation table, 3-4 also
    // animate it; any other value draws it unturned.
    enum FrameMode : uint16_t { firstTurning = 1, lastTurning = 2, firstAnimated = 3, lastAnimated = 4 };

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
    uint16_t frameMode;         // how the body frame follows the orientation (FrameMode)
    std::array<uint8_t, entrySize> entry;
};
