/*
 * Converts a reinforcement into the dialog's row of texts and back, through cGameNames for names
 * and cTextValue for numbers.
 */
#include "edit/cReinforcementText.h"

#include "game/cGameNames.h"
#include "game/cHouseType.h"
#include "model/cReinforcement.h"
#include "model/cScenario.h"
#include "edit/cTextValue.h"



cReinforcementText cReinforcementText::fromReinforcement(const cReinforcement& reinforcement,
                                                         const std::string& houseName, const std::string& unitName)
{
    // The braces fill the fields in the order the struct declares them: repeat, time, direction,
    // unit type, house.
    return {reinforcement.repeat ? "True" : "False", std::to_string(reinforcement.time),
            cGameNames::locationName(reinforcement.location), unitName, houseName};
}

std::string cReinforcementText::refusal() const { return cTextValue::sixteenBitRefusal("Timer", time); }

bool cReinforcementText::namesHouse(const std::vector<std::string>& houseNames) const
{
    return cTextValue::isOneOf(houseNames, house);
}

cReinforcement cReinforcementText::toReinforcement(const cGameNames& names, cReinforcement base) const
{
    // Names that match nothing become cHouseType::count for the house and 0 for the unit type and
    // location. Every field this does not set keeps the value in base.
    base.house = names.house(house).value_or(cHouseType::count);
    base.unitType = names.unitType(unitType).value_or(0);
    base.location = cGameNames::location(direction).value_or(0);
    base.time = cTextValue::toUint16(time);
    base.repeat = repeats();
    return base;
}
