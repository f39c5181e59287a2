#pragma once

#include "edit/cProblem.h"
#include "edit/cCheckTarget.h"
#include "io/cLoadWarning.h"

#include <string>
#include <vector>

class cGameNames;
class cObject;
class cScenarioText;
class cScenario;

// Checks a scenario against the limits of a game engine: its unit and
// structure tables, the 16 teams and reinforcements, the play area of the
// map scale, the buffers of the map lists, 16-bit values, one human house,
// how it reads team lines and house keys, and names the game does not know
// (the load's warnings about them). Problems with a sound mend carry it.
class cScenarioChecker {
public:
    // `source` is the text the scenario was read from, when it was: it tells
    // the keys objects were written with and values the document holds only
    // the low 16 bits of.
    explicit cScenarioChecker(const cGameNames& names, const cScenarioText* source = nullptr, cCheckTarget target = {})
        : mNames(names), mSource(source), mTarget(target) {}

    std::vector<cProblem> check(const cScenario& scenario, const std::vector<cLoadWarning>& loadWarnings = {}) const;

private:
    void checkUnitSlots(const cScenario& scenario, std::vector<cProblem>& problems) const;
    void checkStructureSlots(const cScenario& scenario, std::vector<cProblem>& problems) const;
    void checkLists(const cScenario& scenario, std::vector<cProblem>& problems) const;
    void checkPlayArea(const cScenario& scenario, std::vector<cProblem>& problems) const;
    cProblem unitOutside(const cObject& unit) const;
    void checkTeamLines(const cScenario& scenario, std::vector<cProblem>& problems) const;
    void checkMaxUnitKeys(const cScenario& scenario, std::vector<cProblem>& problems) const;
    void checkOverlap(const cScenario& scenario, std::vector<cProblem>& problems) const;
    void checkMapLists(const cScenario& scenario, std::vector<cProblem>& problems) const;
    void checkValues(const cScenario& scenario, std::vector<cProblem>& problems) const;
    // The key the object was read with; "" for one made in the editor.
    std::string keyOf(const cObject& object) const;
    void checkHumanHouse(const cScenario& scenario, std::vector<cProblem>& problems) const;
    bool toldByOwnRule(const cLoadWarning& warning) const;
    void checkNames(const std::vector<cLoadWarning>& loadWarnings, std::vector<cProblem>& problems) const;

    std::string objectName(const cObject& object) const;

    const cGameNames& mNames;
    const cScenarioText* mSource;
    cCheckTarget mTarget;
};
