#pragma once

#include "game/cEngineTarget.h"

#include <optional>

// What a scenario is checked for: the engine and how it is played there.
struct cCheckTarget {
    cEngineTarget engine;
    // The mission counter the scenario is played at; nothing when unknown.
    std::optional<int> mission;
    // One of the game's own 66 scenarios, which Dune Dynasty mends.
    bool originalCampaign = false;
};
