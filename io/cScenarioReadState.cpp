#include "io/cScenarioReadState.h"

#include "io/cScenarioIniValues.h"
#include "model/cHouse.h"
#include "model/cScenario.h"

// Snapshots the settings, which houses held anything, and copies of the reinforcements, teams and
// CHOAM entries, using the same values object that saving compares with.
cScenarioReadState cScenarioReadState::of(const cScenario& scenario, const cScenarioIniValues& values) {
    cScenarioReadState state;
    state.settings = values.settings(scenario);
    for (int index = 0; index < cScenario::houseCount; ++index)
        state.housesHeldAnything[index] = scenario.house(index).holdsAnything();
    state.reinforcements = scenario.reinforcements;
    state.teams = scenario.teams;
    state.choam = scenario.choam;
    return state;
}
