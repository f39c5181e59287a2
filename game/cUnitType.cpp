/*
 * Builds a unit type by copying its 90-byte entry from the executable's unit table, then decoding
 * the name pointers and the drawing and movement fields at fixed offsets.
 */
#include "game/cUnitType.h"

#include "game/cGameExe.h"

cUnitType::cUnitType(const cGameExe& exe, uint16_t index_) : index(index_) {
    formats::ByteReader e = exe.entry(exe.version()->unitTable, entrySize, count, index);
    e.readBytes(entry.data(), entrySize);
    // The name and second text are 32-bit pointers into the executable, resolved through
    // getString.
    name = exe.getString(e.peekUint32LE(0x02));
    secondText = exe.getString(e.peekUint32LE(0x08));
    flags = e.peekUint16LE(0x0C);
    iconShape = e.peekUint16LE(iconShapeAt);
    movementType = e.peekUint16LE(0x3C);
    bodyShape = e.peekUint16LE(bodyShapeAt);
    turretShape = e.peekUint16LE(turretShapeAt);
    frameMode = e.peekUint16LE(frameModeAt);
}
