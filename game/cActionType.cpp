/*
 * Reads one 12-byte action-table entry and resolves its name from the text pointer at 0x02.
 */
#include "game/cActionType.h"

#include "game/cGameExe.h"

cActionType::cActionType(const cGameExe& exe, uint16_t index_) : index(index_) {
    formats::ByteReader e = exe.entry(exe.version()->actionTable, entrySize, count, index);
    e.readBytes(entry.data(), entrySize);
    name = exe.getString(e.peekUint32LE(0x02));
}
