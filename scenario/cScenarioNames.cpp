/*
 * Translates between scenario-file names and table indexes by asking cResources for each index's
 * name in turn; name-to-index lookups scan a whole table, and index-to-name getters check the
 * range first. Name lookups give nullopt when nothing matches instead of an index, so callers can
 * tell an unknown name from a real one.
 */
#include "scenario/cScenarioNames.h"

#include "resources/cResources.h"
#include "scenario/cActionType.h"
#include "scenario/cGameExe.h"
#include "scenario/cHouseType.h"
#include "scenario/cStructureType.h"
#include "scenario/cUnitType.h"

namespace {

// Scans indexes 0 to count-1 and returns the first whose name equals `name` exactly
// (case-sensitive), so a duplicated name resolves to the lowest index; a count of zero or no match
// gives nullopt.
template <typename NameOf>
std::optional<int> indexOf(const std::string& name, int count, NameOf nameOf) {
    for (int index = 0; index < count; ++index)
        if (nameOf(index) == name)
            return index;
    return std::nullopt;
}

bool inRange(int index, int count) { return index >= 0 && index < count; }

} // namespace

std::optional<int> cScenarioNames::house(const std::string& name) const {
    return indexOf(name, cHouseType::count, [this](int i) { return houseName(i); });
}

std::optional<int> cScenarioNames::unitType(const std::string& name) const {
    return indexOf(name, cUnitType::count, [this](int i) { return unitTypeName(i); });
}

std::optional<int> cScenarioNames::structureType(const std::string& name) const {
    return indexOf(name, cStructureType::count, [this](int i) { return structureTypeName(i); });
}

std::optional<int> cScenarioNames::action(const std::string& name) const {
    return indexOf(name, cActionType::count, [this](int i) { return actionName(i); });
}

std::optional<int> cScenarioNames::teamAction(const std::string& name) const {
    return indexOf(name, cGameExe::teamActionNameCount, [this](int i) { return teamActionName(i); });
}

std::optional<int> cScenarioNames::movement(const std::string& name) const {
    // Makes the short spellings match: for name "Track", the index whose own name is "Tracked"
    // reports "Track" back, so the comparison in indexOf succeeds; "Tracked" itself still matches
    // as usual.
    return indexOf(name, cGameExe::movementNameCount, [this, &name](int i) {
        const std::string own = movementName(i);
        if ((own == "Tracked" && name == "Track") || (own == "Wheeled" && name == "Wheel"))
            return name;
        return own;
    });
}

std::string cScenarioNames::houseName(int index) const {
    // A negative or too large index returns "" before cResources is asked, so getHouseType is only
    // called with 0 to count-1.
    return inRange(index, cHouseType::count) ? mResources.getHouseType(index)->name : "";
}

std::string cScenarioNames::unitTypeName(int index) const {
    return inRange(index, cUnitType::count) ? mResources.getUnitType(index)->name : "";
}

std::string cScenarioNames::structureTypeName(int index) const {
    return inRange(index, cStructureType::count) ? mResources.getStructureType(index)->name : "";
}

std::string cScenarioNames::actionName(int index) const {
    return inRange(index, cActionType::count) ? mResources.getActionType(index)->name : "";
}

std::string cScenarioNames::teamActionName(int index) const {
    return inRange(index, cGameExe::teamActionNameCount) ? mResources.getTeamActionName(index) : "";
}

std::string cScenarioNames::movementName(int index) const {
    return inRange(index, cGameExe::movementNameCount) ? mResources.getMovementName(index) : "";
}
