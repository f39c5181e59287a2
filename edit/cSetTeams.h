#pragma once

#include "model/cTeam.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Replaces the AI teams with `entries`. Entries read from the file keep the
// key and line they were read with, so saving rewrites only the lines of
// entries that changed and removes only those of entries that went.
struct cSetTeams {
    std::vector<cTeam> entries;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
};
