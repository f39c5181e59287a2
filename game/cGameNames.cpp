/*
 * Translates between the names that scenario files and dialogs use and the indexes of the game's
 * tables. House, unit, structure and action names are read from the records that cGameTables
 * builds on demand, so a lookup by name may build every record of that table. Team action and
 * movement names come from the executable's name tables, and location names come from a fixed
 * list. Each lookup by name scans from index 0 and returns the first match. Each name-by-index
 * getter returns "" outside its table, and the list methods collect names in index order, so a
 * name's list position is its index.
 */
#include "game/cGameNames.h"

#include "formats/sameIgnoringCase.h"
#include "game/cGameTables.h"

#include <string_view>

namespace {

// The order here is the location index: "North" is 0 and "Homebase" is 7, which matches
// locationCount of 8.
const char* const kLocationNames[] = {"North", "East", "South", "West", "Air", "Visible", "Enemybase", "Homebase"};

// The comparison is exact and case-sensitive. With duplicate names the lowest index wins, and the
// result is nullopt when no index below count matches.
template <typename NameOf>
std::optional<int> indexOf(const std::string& name, int count, NameOf nameOf) {
    for (int index = 0; index < count; ++index)
        if (nameOf(index) == name)
            return index;
    return std::nullopt;
}

template <typename NameOf>
std::vector<std::string> namesUpTo(int count, NameOf nameOf) {
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index)
        names.push_back(nameOf(index));
    return names;
}

// Negative indexes are rejected here, before they reach the uint16_t table accessors.
bool inRange(int index, int count) { return index >= 0 && index < count; }

template <typename Record>
std::string nameOf(const Record* record) {
    // A null record, which is what a missing or unknown executable gives, yields "".
    return record ? record->name : std::string();
}

// A record's name where it is kept: a lookup compares it without a copy.
template <typename Record>
std::string_view nameIn(const Record* record) {
    return record ? std::string_view(record->name) : std::string_view();
}

} // namespace

std::optional<int> cGameNames::house(const std::string& name) const {
    // Without a known executable every record is null, so each candidate name is empty.
    return indexOf(name, cHouseType::count, [this](int i) { return nameIn(mTables.houseType(i)); });
}

std::optional<int> cGameNames::unitType(const std::string& name) const {
    return indexOf(name, cUnitType::count, [this](int i) { return nameIn(mTables.unitType(i)); });
}

std::optional<int> cGameNames::structureType(const std::string& name) const {
    return indexOf(name, cStructureType::count, [this](int i) { return nameIn(mTables.structureType(i)); });
}

std::optional<int> cGameNames::action(const std::string& name) const {
    return indexOf(name, cActionType::count, [this](int i) { return nameIn(mTables.actionType(i)); });
}

std::optional<int> cGameNames::teamAction(const std::string& name) const {
    // Each candidate is a copied string from the executable's team action table, fetched through
    // the range-checked getter.
    return indexOf(name, cGameExe::teamActionNameCount, [this](int i) { return teamActionName(i); });
}

// The game compares the whole name in any letter case: "Track" and "Wheel"
// name nothing, and a team written with them is skipped.
std::optional<int> cGameNames::movement(const std::string& name) const {
    // The first index whose name matches in any letter case wins.
    for (int index = 0; index < cGameExe::movementNameCount; ++index)
        if (sameIgnoringCase(movementName(index), name))
            return index;
    return std::nullopt;
}

// The list is fixed, so this needs no tables and can be static.
std::optional<int> cGameNames::location(const std::string& name) {
    return indexOf(name, locationCount, [](int i) { return locationName(i); });
}

std::string cGameNames::houseName(int index) const {
    return inRange(index, cHouseType::count) ? nameOf(mTables.houseType(index)) : "";
}

std::string cGameNames::unitTypeName(int index) const {
    return inRange(index, cUnitType::count) ? nameOf(mTables.unitType(index)) : "";
}

std::string cGameNames::structureTypeName(int index) const {
    return inRange(index, cStructureType::count) ? nameOf(mTables.structureType(index)) : "";
}

std::string cGameNames::actionName(int index) const {
    return inRange(index, cActionType::count) ? nameOf(mTables.actionType(index)) : "";
}

std::string cGameNames::teamActionName(int index) const {
    return inRange(index, cGameExe::teamActionNameCount) ? mTables.teamActionName(index) : "";
}

std::string cGameNames::movementName(int index) const {
    return inRange(index, cGameExe::movementNameCount) ? mTables.movementName(index) : "";
}

// The index is checked before the array is read, so an index of 8 or -1 gives "".
std::string cGameNames::locationName(int index) { return inRange(index, locationCount) ? kLocationNames[index] : ""; }

std::vector<std::string> cGameNames::houses() const {
    // The list is bounded by houseCount, not by cHouseType::count; both are 6 here.
    return namesUpTo(houseCount, [this](int i) { return houseName(i); });
}

// The caller chooses the length: a count of 18 gives the first 18 types, and any index past the
// table's 27 adds "".
std::vector<std::string> cGameNames::unitTypes(int count) const {
    return namesUpTo(count, [this](int i) { return unitTypeName(i); });
}

std::vector<std::string> cGameNames::teamActions() const {
    return namesUpTo(cGameExe::teamActionNameCount, [this](int i) { return teamActionName(i); });
}

std::vector<std::string> cGameNames::movements() const {
    return namesUpTo(cGameExe::movementNameCount, [this](int i) { return movementName(i); });
}

std::vector<std::string> cGameNames::locations() {
    return namesUpTo(locationCount, [](int i) { return locationName(i); });
}
