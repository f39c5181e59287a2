/*
 * Moves one house's three numbers and human flag between the house model, the editor's texts and
 * the settings handed to cSetHouses on Done. Numbers go out as signed 16-bit texts and come back
 * in through the 16-bit check.
 */
#include "edit/cHouseSettings.h"

#include "model/cHouse.h"
#include "edit/cTextValue.h"

bool cHouseSettings::isHumanBrain(const std::string& brain)
{
    return cTextValue::lowered(brain) == "human";
}

cHouseSettings cHouseSettings::fromHouse(const cHouse& house)
{
    cHouseSettings settings;
    settings.credits = static_cast<uint16_t>(house.credits);
    settings.quota = static_cast<uint16_t>(house.quota);
    settings.maxUnit = static_cast<uint16_t>(house.maxUnit);
    settings.human = isHumanBrain(house.brain);
    return settings;
}

cSetHouses::Settings cHouseSettings::settingsFor(const cHouse& house) const
{
    // The brain is kept only when it is non-empty and agrees with the box. For example, "human"
    // with the box still ticked stays "human", but with the box cleared it becomes "CPU".
    const bool sameBrain = !house.brain.empty() && isHumanBrain(house.brain) == human;
    return {credits, quota, maxUnit, sameBrain ? house.brain : human ? "Human" : "CPU"};
}

std::string cHouseSettings::creditsText() const
{
    return cTextValue::signed16(credits);
}

std::string cHouseSettings::quotaText() const
{
    return cTextValue::signed16(quota);
}

std::string cHouseSettings::maxUnitText() const
{
    return cTextValue::signed16(maxUnit);
}

std::string cHouseSettings::readTexts(const std::string& quotaText, const std::string& creditsText,
                                      const std::string& maxUnitText)
{
    // All three texts are checked before any is stored, so one refused text leaves every number as
    // it was. The first refusal, in the order Quota, Credits, Max Units, is the one returned.
    for (const auto& [field, text] : {std::pair<const char*, const std::string*>{"Quota", &quotaText},
                                      {"Credits", &creditsText},
                                      {"Max Units", &maxUnitText}}) {
        const std::string refusal = cTextValue::sixteenBitRefusal(field, *text);
        if (!refusal.empty())
            return refusal;
    }
    quota = cTextValue::toUint16(quotaText);
    credits = cTextValue::toUint16(creditsText);
    maxUnit = cTextValue::toUint16(maxUnitText);
    return "";
}
