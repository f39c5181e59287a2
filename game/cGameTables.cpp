#include "game/cGameTables.h"

namespace {

std::array<uint8_t, 256> makeDirectionTable() {
    std::array<uint8_t, 256> table{};
    for (unsigned i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint8_t>((((i + 16) % 256) / 32) | ((((i + 8) % 256) / 16) << 4));
    return table;
}

template <class Record>
const Record* cachedRecord(std::map<uint16_t, std::unique_ptr<Record>>& cache, const cGameExe* exe, uint16_t index) {
    if (index >= Record::count || !exe || !exe->version())
        return nullptr;
    auto found = cache.find(index);
    if (found == cache.end())
        found = cache.emplace(index, std::make_unique<Record>(*exe, index)).first;
    return found->second.get();
}

} // namespace

cGameTables::cGameTables() : mDirectionTable(makeDirectionTable()) {}

// The records are read out of the executable's image: they go first.
cGameTables::~cGameTables() {
    mHouseTypes.clear();
    mStructureTypes.clear();
    mUnitTypes.clear();
    mActionTypes.clear();
}

void cGameTables::setExe(std::unique_ptr<cGameExe> exe) {
    mHouseTypes.clear();
    mStructureTypes.clear();
    mUnitTypes.clear();
    mActionTypes.clear();
    mExe = std::move(exe);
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
