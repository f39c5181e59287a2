#pragma once

#include "io/cLoadWarning.h"

#include <memory>
#include <vector>

class cScenario;

// A scenario just read, with what the read could not take in as written.
struct cLoadedScenario {
    std::unique_ptr<cScenario> scenario;
    std::vector<cLoadWarning> warnings;
};
