/*
 * Builds a structure type by copying its 96-byte entry from the executable's table and decoding
 * named fields at fixed offsets.
 */
#include "game/cStructureType.h"

#include "game/cGameExe.h"

cStructureType::cStructureType(const cGameExe& exe, uint16_t index_) : index(index_) {
    formats::ByteReader e = exe.entry(exe.version()->structureTable, entrySize, count, index);
    e.readBytes(entry.data(), entrySize);
    // Text fields are stored as 32-bit pointers, which are resolved through getString.
    name = exe.getString(e.peekUint32LE(0x02));
    secondText = exe.getString(e.peekUint32LE(0x08));
    iconShape = e.peekUint16LE(iconShapeAt);
    layout = e.peekUint16LE(0x3A);
    tileGroup = e.peekUint16LE(tileGroupAt);
}
