/*
 * Empties the scenario, zeroes its map and game fields and clears the three cell lists. It then
 * sets the three pictures, and builds the map only once, at the end.
 */
#include "edit/cNewScenario.h"

#include "model/cScenario.h"

void cNewScenario::apply(cScenario& scenario, const cGameNames&) const {
    scenario.clear();
    scenario.seed = seed;
    scenario.mapScale = 0;
    scenario.tacticalPos = 0;
    scenario.cursorPos = 0;
    scenario.timeOut = 0;
    scenario.loseFlags = 0;
    scenario.winFlags = 0;
    scenario.fieldList.clear();
    scenario.bloomList.clear();
    scenario.specialList.clear();
    scenario.losePicture = losePicture;
    scenario.winPicture = winPicture;
    scenario.briefPicture = briefPicture;
    scenario.placeObjectsAnew();
}

std::string cNewScenario::text(const cScenario&, const cGameNames&) const { return "New Scenario"; }
