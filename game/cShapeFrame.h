#pragma once

#include <cstdint>

class cGameExe;
class cUnitType;

// Which frame after a unit type's first body or turret shape is drawn for an
// 8-way direction, and whether mirrored. The renderer draws by these and the
// start-up check follows the same choice, so that every shape a drawing can
// ask for is known to exist before the first drawing.
struct cShapeFrame {
    uint16_t frame;
    bool mirrored;

    // Frame modes 1 and 2 turn the body through the first orientation set
    // (not at all for movement type 5); 3 and 4 through the second set, the
    // mode a frame stride, plus the animation frame; any other mode draws frame 0.
    static cShapeFrame body(const cGameExe& exe, const cUnitType& type, uint8_t direction);
    static cShapeFrame turret(const cGameExe& exe, uint8_t direction);
};
