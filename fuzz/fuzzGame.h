#pragma once

#include "fixtures/GameState.h"
#include "io/cScenarioLoader.h"
#include "model/cScenario.h"
#include "session/cGameData.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

// The made-up demo game, loaded once for a whole run of a fuzz target.
inline fixtures::GameState& fuzzGame() {
    static fixtures::GameState game;
    return game;
}

inline cLoadedScenario fuzzLoad(const std::vector<uint8_t>& bytes, cScenarioSource::Kind kind) {
    return fuzzGame().game().loader().fromBytes(bytes, kind);
}

inline void fuzzRequire(bool condition) {
    if (!condition)
        std::abort();
}
