#pragma once

#include <string>

// Replaces the current scenario by a new empty one whose seed is the text's
// number (the string-to-integer rule), built at once, with the playfield's
// terrain marked for redrawing and the map's first cell selected. The house
// records keep their settings; their units and structures go with the old
// scenario.
void newScenarioFromSeed(const std::string& seedText);
