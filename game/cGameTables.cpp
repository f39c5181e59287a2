/*
 * Owns the game's executable and builds type records from it lazily, caching each record by index.
 * Every record accessor goes through cachedRecord, which returns null for an index past the table
 * or when no known build is set. Records are dropped before a new executable is taken and before
 * the executable itself is destroyed. The orientation-to-direction table is computed once, at
 * construction.
 */
#include "game/cGameTables.h"

namespace {

std::array<uint8_t, 256> makeDirectionTable() {
    std::array<uint8_t, 256> table{};
    for (unsigned i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint8_t>((((i + 16) % 256) / 32) | ((((i + 8) % 256) / 16) << 4));
    return table;
}

template <class Record>
const Record* cachedRecord(std::array<std::unique_ptr<Record>, Record::count>& cache, const cGameExe* exe,
                           uint16_t index) {
    if (index >= Record::count || !exe || !exe->version())
        return nullptr;
    // The record is built only on its first request, and later calls return the same pointer until
    // dropRecords resets the cache.
    if (!cache[index])
        cache[index] = std::make_unique<Record>(*exe, index);
    return cache[index].get();
}

template <class Record>
void dropAll(std::array<std::unique_ptr<Record>, Record::count>& cache) {
    for (std::unique_ptr<Record>& record : cache)
        record.reset();
}

} // namespace

cGameTables::cGameTables() : mDirectionTable(makeDirectionTable()) {}

// The records are read out of the executable's image: they go first.
cGameTables::~cGameTables() { dropRecords(); }

void cGameTables::setExe(std::unique_ptr<cGameExe> exe) {
    // The cached records were read from the old executable, so they must go before it is replaced;
    // pointers handed out earlier become invalid.
    dropRecords();
    mExe = std::move(exe);
}

void cGameTables::dropRecords() {
    dropAll(mHouseTypes);
    dropAll(mStructureTypes);
    dropAll(mUnitTypes);
    dropAll(mActionTypes);
}

const cUnitType* cGameTables::unitType(uint16_t index) { return cachedRecord(mUnitTypes, mExe.get(), index); }

const cStructureType* cGameTables::structureType(uint16_t index) {
    return cachedRecord(mStructureTypes, mExe.get(), index);
}

const cHouseType* cGameTables::houseType(uint16_t index) { return cachedRecord(mHouseTypes, mExe.get(), index); }

const cActionType* cGameTables::actionType(uint16_t index) { return cachedRecord(mActionTypes, mExe.get(), index); }

std::string cGameTables::movementName(uint16_t index) const {
    return known() ? mExe->movementName(index) : "";
}

std::string cGameTables::teamActionName(uint16_t index) const {
    return known() ? mExe->teamActionName(index) : "";
}
