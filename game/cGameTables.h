#pragma once

#include "game/cActionType.h"
#include "game/cGameExe.h"
#include "game/cHouseType.h"
#include "game/cStructureType.h"
#include "game/cUnitType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// The game's executable with the type records built from its tables. The
// records are built on first request and kept for the whole run.
class cGameTables {
public:
    cGameTables();
    ~cGameTables();
    cGameTables(const cGameTables&) = delete;
    cGameTables& operator=(const cGameTables&) = delete;

    // Takes the executable; the records of an earlier one are dropped.
    void setExe(std::unique_ptr<cGameExe> exe);
    // Null until an executable is set.
    const cGameExe* exe() const { return mExe.get(); }
    // Whether an executable of a known build is set.
    bool known() const { return mExe && mExe->version(); }

    // Null for an index outside the table (or before a known executable is
    // set), so that no lookup ever reads past a table.
    const cUnitType* unitType(uint16_t index);
    const cStructureType* structureType(uint16_t index);
    const cHouseType* houseType(uint16_t index);
    const cActionType* actionType(uint16_t index);
    // "" for an index outside the names, or a build without the name table.
    std::string movementName(uint16_t index) const;
    std::string teamActionName(uint16_t index) const;

    // Entry i (an 8-bit orientation): bits 0-2 the 8-way direction
    // ((i + 16) mod 256) / 32, bits 4-7 the 16-way direction ((i + 8) mod 256) / 16.
    const std::array<uint8_t, 256>& directionTable() const { return mDirectionTable; }

private:
    void dropRecords();

    std::unique_ptr<cGameExe> mExe;
    std::array<uint8_t, 256> mDirectionTable;
    // By index: a reader looks a name up among all of a table's records for every line it reads.
    std::array<std::unique_ptr<cHouseType>, cHouseType::count> mHouseTypes;
    std::array<std::unique_ptr<cStructureType>, cStructureType::count> mStructureTypes;
    std::array<std::unique_ptr<cUnitType>, cUnitType::count> mUnitTypes;
    std::array<std::unique_ptr<cActionType>, cActionType::count> mActionTypes;
};
