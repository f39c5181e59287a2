/*
 * Writes each given BASIC setting into the scenario and leaves unset ones alone; empty reports
 * whether no field at all is given, and text always names the edit "Basics".
 */
#include "edit/cSetBasics.h"

#include "model/cScenario.h"

namespace {

template <typename Value>
void setIfGiven(Value& field, const std::optional<Value>& value) {
    if (value)
        field = *value;
}

} // namespace

void cSetBasics::apply(cScenario& scenario, const cGameNames&) const {
    // The old scale and seed are kept so that only a real change places the objects anew; a value
    // that is given but equal to the current one triggers nothing.
    const int scaleBefore = scenario.mapScale;
    const int seedBefore = scenario.seed;
    setIfGiven(scenario.seed, seed);
    setIfGiven(scenario.timeOut, timeOut);
    setIfGiven(scenario.mapScale, mapScale);
    setIfGiven(scenario.loseFlags, loseFlags);
    setIfGiven(scenario.winFlags, winFlags);
    setIfGiven(scenario.losePicture, losePicture);
    setIfGiven(scenario.winPicture, winPicture);
    setIfGiven(scenario.briefPicture, briefPicture);
    if (scenario.mapScale != scaleBefore || scenario.seed != seedBefore)
        scenario.placeObjectsAnew();
}

std::string cSetBasics::text(const cScenario&, const cGameNames&) const { return "Basics"; }

bool cSetBasics::empty() const {
    return !seed && !timeOut && !mapScale && !loseFlags && !winFlags && !losePicture && !winPicture && !briefPicture;
}
