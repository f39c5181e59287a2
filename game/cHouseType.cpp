#include "game/cHouseType.h"

#include "game/cGameExe.h"

cHouseType::cHouseType(const cGameExe& exe, uint16_t index_) : index(index_) {
    formats::ByteReader e = exe.entry(exe.version()->houseTable, entrySize, count, index);
    e.readBytes(entry.data(), entrySize);
    name = exe.getString(e.peekUint32LE(0x00));
    colourBase = e.peekUint16LE(0x0A);
    // Only the low byte of the 16-bit value is the letter.
    uint8_t letterByte = e.peekUint8(0x10);
    letter = letterByte ? std::string(1, static_cast<char>(letterByte)) : std::string();
    secondText = exe.getString(e.peekUint32LE(0x1A));
}
