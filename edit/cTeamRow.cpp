/*
 * Converts between a team and the five texts of a Teams dialog row. fromTeam fills the texts,
 * refusal checks the unit counts, namesHouse checks the house text, and toTeam writes the texts
 * back onto a base team. shownMovement appends the skipped-team note for display, and toTeam
 * strips it again.
 */
#include "edit/cTeamRow.h"

#include "game/cGameNames.h"
#include "game/cHouseType.h"
#include "model/cScenario.h"
#include "edit/cTextValue.h"
#include "model/cTeam.h"



const char* const cTeamRow::skippedNote = " \u2014 the game skips this team";

std::string cTeamRow::shownMovement(const cGameNames& names, const std::string& movement)
{
    // A movement name the game does not know stays as written, with the note after it.
    return names.movement(movement) ? movement : movement + skippedNote;
}

cTeamRow cTeamRow::fromTeam(const cTeam& team, const std::string& houseName, const std::string& actionName,
                            const std::string& movementName)
{
    return {houseName, actionName, movementName, std::to_string(team.minUnits), std::to_string(team.maxUnits)};
}

std::string cTeamRow::refusal() const
{
    // The minimum is checked before the maximum, so when both texts are bad the refusal names the
    // minimum.
    for (const auto& [field, text] : {std::pair<const char*, const std::string*>{"Minimum Units", &minUnits},
                                      {"Maximum Units", &maxUnits}}) {
        const std::string refusal = cTextValue::sixteenBitRefusal(field, *text);
        if (!refusal.empty())
            return refusal;
    }
    // This is reached only when both texts pass the 16-bit check, and they are compared here as
    // signed ints.
    if (cTextValue::toInt(minUnits) > cTextValue::toInt(maxUnits))
        return "Minimum Units (" + minUnits + ") is more than Maximum Units (" + maxUnits +
               "). Type a minimum no larger than the maximum.";
    return "";
}

bool cTeamRow::namesHouse(const std::vector<std::string>& houseNames) const
{
    return cTextValue::isOneOf(houseNames, house);
}

cTeam cTeamRow::toTeam(const cGameNames& names, cTeam team) const
{
    // A house name that matches nothing becomes cHouseType::count, one past the game's houses; an
    // action that matches nothing becomes 0.
    team.house = names.house(house).value_or(cHouseType::count);
    team.action = static_cast<uint16_t>(names.teamAction(action).value_or(0));
    const std::string note = skippedNote;
    // Only a note at the very end is stripped: "X" followed by the note becomes "X", while a note
    // anywhere else stays in the text.
    const bool noted = movement.size() >= note.size() && movement.compare(movement.size() - note.size(), note.size(), note) == 0;
    team.movement = noted ? movement.substr(0, movement.size() - note.size()) : movement;
    // Counts take their leading digits through toUint16, so "12abc" reads as 12.
    team.minUnits = cTextValue::toUint16(minUnits);
    team.maxUnits = cTextValue::toUint16(maxUnits);
    return team;
}
