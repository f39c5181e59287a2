#pragma once

#include "io/cScenarioText.h"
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
    // The INI text it was read from and where each object stands in it,
    // which saving patches; null for a scenario read in the Amiga form.
    std::shared_ptr<const cScenarioText> text;
};
