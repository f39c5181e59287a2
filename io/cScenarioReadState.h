#pragma once

#include "io/cIniSetting.h"
#include "model/cChoamEntry.h"
#include "model/cReinforcement.h"
#include "model/cTeam.h"

#include <array>
#include <vector>

class cScenario;
class cScenarioIniValues;

// What a scenario held right after it was read from INI, but for its objects
// (each object's values are kept with its line): saving compares the
// document against it to find the lines to change, without reading the
// source text again.
struct cScenarioReadState {
    static cScenarioReadState of(const cScenario& scenario, const cScenarioIniValues& values);

    std::vector<cIniSetting> settings; // in the order of cScenarioIniValues::settings
    std::array<bool, 6> housesHeldAnything{};
    std::vector<cReinforcement> reinforcements;
    std::vector<cTeam> teams;
    std::vector<cChoamEntry> choam;
};
