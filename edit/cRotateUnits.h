#pragma once

#include "model/cObject.h"

#include <cstdint>
#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Turns units, body and turret alike (the file stores one facing), by
// `step` of the 256 steps of a full turn; structures are passed over. The
// game draws eight directions, so an eighth of a turn reaches every one a
// shipped unit faces, the diagonals too.
struct cRotateUnits {
    static constexpr uint8_t eighthTurn = 32;
    // An eighth of a turn the other way (counter-clockwise).
    static constexpr uint8_t eighthTurnBack = 256 - eighthTurn;

    std::vector<cObjectId> ids;
    uint8_t step = eighthTurn;

    // The facing in words and as stored: "north-east (32)". The facings turn
    // clockwise from north at 0; each name covers the 32 steps around it.
    static std::string facingText(uint8_t facing);

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
};
