/*
 * Converts one team between the model and the Teams dialog's five texts: fromTeam prints the unit
 * counts as decimal, and addTo hands all five texts to cScenario::addTeam.
 */
#include "scenario/cTeamRow.h"

#include "scenario/cScenario.h"
#include "scenario/cTextValue.h"
#include "scenario/cTeam.h"


cTeamRow cTeamRow::fromTeam(const cTeam& team, const std::string& houseName, const std::string& actionName,
                            const std::string& movementName)
{
    return {houseName, actionName, movementName, std::to_string(team.minUnits), std::to_string(team.maxUnits)};
}

bool cTeamRow::namesHouse(const std::vector<std::string>& houseNames) const
{
    // The house text must equal one of the given names.
    return cTextValue::isOneOf(houseNames, house);
}

void cTeamRow::addTo(cScenario& scenario) const
{
    scenario.addTeam(house, action, movement, minUnits, maxUnits);
}
