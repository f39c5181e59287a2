#pragma once

#include "model/cObject.h"

#include <cstdint>
#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Turns units, body and turret alike (the file stores one facing), by
// `step` of the 256 steps of a full turn; structures are passed over.
struct cRotateUnits {
    static constexpr uint8_t quarterTurn = 64;

    std::vector<cObjectId> ids;
    uint8_t step = quarterTurn;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
};
