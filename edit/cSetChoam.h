#pragma once

#include "model/cChoamEntry.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Replaces the starport stock with `entries`. Entries read from the file keep the
// key and line they were read with, so saving rewrites only the lines of
// entries that changed and removes only those of entries that went.
struct cSetChoam {
    std::vector<cChoamEntry> entries;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
};
