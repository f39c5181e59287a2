/*
 * Chooses a unit's body or turret frame for an 8-way direction. The choice goes through the
 * executable's two orientation tables, picked by the type's frame mode. Bit 0 of the chosen
 * orientation entry's flags decides mirroring.
 */
#include "game/cShapeFrame.h"

#include "game/cGameExe.h"
#include "game/cUnitType.h"

namespace {
constexpr uint16_t kMirroredFlag = 1;
constexpr uint16_t kUnturnedMovement = 5;

cShapeFrame fromOrientation(const cGameExe::OrientationFrame& f, uint16_t frame) {
    // Bit 0 of the orientation entry's flags means the frame is drawn mirrored.
    return {frame, (f.flags & kMirroredFlag) != 0};
}

bool between(uint16_t mode, uint16_t first, uint16_t last) { return mode >= first && mode <= last; }
} // namespace

cShapeFrame cShapeFrame::body(const cGameExe& exe, const cUnitType& type, uint8_t direction) {
    if (between(type.frameMode, cUnitType::firstTurning, cUnitType::lastTurning)) {
        // Movement type 5 keeps the body unturned even in a turning mode.
        if (type.movementType == kUnturnedMovement) return {0, false};
        const cGameExe::OrientationFrame f = exe.orientationFrame(0, direction);
        return fromOrientation(f, f.frame);
    }
    if (between(type.frameMode, cUnitType::firstAnimated, cUnitType::lastAnimated)) {
        const cGameExe::OrientationFrame f = exe.orientationFrame(1, direction);
        // Worked example: mode 3, orientation frame 2 and animation frame 1 give 3 * 2 + 1 = 7.
        return fromOrientation(f, uint16_t(type.frameMode * f.frame + exe.animationFrame(0)));
    }
    return {0, false};
}

cShapeFrame cShapeFrame::turret(const cGameExe& exe, uint8_t direction) {
    // The turret always uses the first orientation set, whatever the unit type.
    const cGameExe::OrientationFrame f = exe.orientationFrame(0, direction);
    return fromOrientation(f, f.frame);
}
