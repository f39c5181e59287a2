/*
 * Builds the name lists the dialogs show by calling a per-index lookup for a fixed number of
 * indices, so each list always has that many entries. The house names go through house, and so
 * through cAppState::getHouse, which makes a record for each of the six indices.
 */
#include "scenario/cGameNames.h"

#include "resources/cResources.h"
#include "scenario/cAppState.h"
#include "scenario/cHouse.h"
#include "scenario/cHouseType.h"
#include "scenario/cScenario.h"
#include "scenario/cUnitType.h"

namespace {

constexpr int kHouses = 6;
constexpr int kTeamActions = 5;
constexpr int kMovements = 6;
constexpr int kLocations = 8;

} // namespace

std::string cGameNames::house(int index)
{
    // An index outside 0-5 returns "" without making a house record.
    if (index < 0 || index >= kHouses)
        return "";
    const cHouse* record = gAppState->getHouse(index);
    // A record whose houseType is null gives an empty name, which keeps its slot in the list.
    return record->houseType ? record->houseType->name : std::string();
}

std::vector<std::string> cGameNames::houses()
{
    std::vector<std::string> names;
    for (int i = 0; i < kHouses; ++i)
        names.push_back(house(i));
    return names;
}

std::vector<std::string> cGameNames::unitTypes(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // A null unit type gives an empty name, so the list keeps its length of count.
        const cUnitType* type = gAppState->resources->getUnitType(i);
        names.push_back(type ? type->name : std::string());
    }
    return names;
}

std::vector<std::string> cGameNames::teamActions()
{
    std::vector<std::string> names;
    for (int i = 0; i < kTeamActions; ++i)
        names.push_back(gAppState->resources->getTeamActionName(i));
    return names;
}

std::vector<std::string> cGameNames::movements()
{
    std::vector<std::string> names;
    for (int i = 0; i < kMovements; ++i)
        names.push_back(gAppState->resources->getMovementName(i));
    return names;
}

std::vector<std::string> cGameNames::locations()
{
    std::vector<std::string> names;
    // getLocationName is defined with cScenario and gives "" for an index outside its eight names.
    for (int i = 0; i < kLocations; ++i)
        names.push_back(getLocationName(i));
    return names;
}
