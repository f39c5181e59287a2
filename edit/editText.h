#pragma once

#include "edit/cPlacement.h"
#include "model/cObject.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;

// The game's name of the object's type ("Tank", "Windtrap").
std::string objectTypeName(const cObject& object, const cGameNames& names);
std::string placementTypeName(const cPlacement& placement, const cGameNames& names);
// "Delete Tank" for one object of the scenario, "Delete 3 Objects" for more.
std::string textForObjects(const std::string& verb, const std::vector<cObjectId>& ids, const cScenario& scenario,
                           const cGameNames& names);
