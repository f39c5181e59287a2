#pragma once

#include "io/cLoadWarning.h"
#include "io/cScenarioSource.h"

#include <memory>
#include <vector>

class cScenario;

// A scenario just read, with what the read could not take in as written.
struct cLoadedScenario {
    std::unique_ptr<cScenario> scenario;
    std::vector<cLoadWarning> warnings;
    // Where it was read from, in the form the read took it.
    cScenarioSource source;
};
