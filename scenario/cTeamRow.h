#pragma once

#include <string>
#include <vector>

class cScenario;
struct cTeam;

// One row of the Teams dialog: the five texts of a team.
struct cTeamRow {
    std::string house;
    std::string action;
    std::string movement;
    std::string minUnits;
    std::string maxUnits;

    // The row of a team, with its names looked up by the caller.
    static cTeamRow fromTeam(const cTeam& team, const std::string& houseName, const std::string& actionName,
                             const std::string& movementName);
    // A row whose house names no house cannot become a team: the model has no
    // house for it. The single-team editor refuses such a row.
    bool namesHouse(const std::vector<std::string>& houseNames) const;
    // Appends the row to the scenario's teams (names and numbers converted there).
    void addTo(cScenario& scenario) const;
};
