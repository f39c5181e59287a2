#pragma once

#include "model/cTeam.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;
struct cTeam;

// One row of the Teams dialog: the five texts of a team.
struct cTeamRow {
    std::string house;
    std::string action;
    std::string movement;
    std::string minUnits;
    std::string maxUnits;

    // What follows a movement name the game does not know, in the rows shown.
    static const char* const skippedNote;

    // The movement of a team as shown: as written, with skippedNote when the
    // game does not know the name.
    static std::string shownMovement(const cGameNames& names, const std::string& movement);
    // The row of a team, with its names looked up by the caller.
    static cTeamRow fromTeam(const cTeam& team, const std::string& houseName, const std::string& actionName,
                             const std::string& movementName);
    // A row whose house names no house cannot become a team: the model has no
    // house for it. The single-team editor refuses such a row.
    bool namesHouse(const std::vector<std::string>& houseNames) const;
    // Why the row's unit counts cannot be taken (no 16-bit number, or a
    // minimum above the maximum); empty when they can.
    std::string refusal() const;
    // The row as a team taking the key and line of `base`: a name that
    // matches nothing gives the first entry (a house past the game's), a
    // number the leading digits of the text; the movement is taken as
    // written (without skippedNote), so that a name the game does not know
    // stays until the user chooses another.
    cTeam toTeam(const cGameNames& names, cTeam base) const;
};
