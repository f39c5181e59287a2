#pragma once

#include "model/cObject.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Removes units and structures; ids the scenario no longer holds are passed over.
struct cDeleteObjects {
    std::vector<cObjectId> ids;
    // The step's name: "Cut" when the objects went to the clipboard.
    std::string verb = "Delete";

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
};
