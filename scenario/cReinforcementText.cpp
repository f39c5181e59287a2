/*
 * Turns a reinforcement into the text fields the dialogs edit, and hands edited fields back.
 * fromReinforcement spells repeat as "True" or "False", the time in decimal and the location by
 * its name. addTo passes the fields to cScenario::addReinforcement, which looks the names up
 * again.
 */
#include "scenario/cReinforcementText.h"

#include "scenario/cReinforcement.h"
#include "scenario/cScenario.h"
#include "scenario/cTextValue.h"


cReinforcementText cReinforcementText::fromReinforcement(const cReinforcement& reinforcement,
                                                         const std::string& houseName, const std::string& unitName)
{
    // The braced values fill the aggregate in its members' declared order, so they must follow
    // that order.
    return {reinforcement.repeat ? "True" : "False", std::to_string(reinforcement.time),
            getLocationName(reinforcement.location), unitName, houseName};
}

bool cReinforcementText::namesHouse(const std::vector<std::string>& houseNames) const
{
    // True when the house field is one of houseNames.
    return cTextValue::isOneOf(houseNames, house);
}

void cReinforcementText::addTo(cScenario& scenario) const
{
    scenario.addReinforcement(house, unitType, direction, time, repeats());
}
