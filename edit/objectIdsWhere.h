#pragma once

#include "model/cObject.h"

#include <functional>
#include <vector>

class cScenario;

// The ids of the scenario's units and structures that pass the test, house
// by house, units before structures.
std::vector<cObjectId> objectIdsWhere(const cScenario& scenario, const std::function<bool(const cObject&)>& test);
// The highest id the scenario's objects hold (noObjectId for none): objects
// made after it is asked hold higher ones.
cObjectId newestObjectId(const cScenario& scenario);
