#pragma once

#include "edit/cSetBasics.h"

#include <array>
#include <string>

class cScenario;

// The mission settings as the Scenario Basics dialog shows them: the seed
// and the time-out as texts, the map scale as the selected button (0, 1, 2, or -1 for none),
// bits 0 to 3 of the lose and win flags as check marks, and the three
// picture names.
struct cBasicsValues {
    std::string seed;
    std::string timeOut;
    int scaleButton = -1;
    std::array<bool, 4> lose{};
    std::array<bool, 4> win{};
    std::string losePicture;
    std::string winPicture;
    std::string briefPicture;

    static cBasicsValues fromScenario(const cScenario& scenario);
    // "Done" as an edit of what differs from the scenario: the seed and the
    // time-out as typed, the map scale of the selected button (kept
    // as it was when none is), the four low flag bits from the checks (the
    // bits above them kept), the pictures as typed.
    cSetBasics changesTo(const cScenario& scenario) const;
    // Why "Done" cannot take the values (a seed or time-out that is no 16-bit
    // number); empty when it can.
    std::string refusal() const;

    static std::array<bool, 4> flagChecks(int flags);
    static int flagsFromChecks(const std::array<bool, 4>& checks);
    // The scales the game's table holds: 62x62, 32x32 and 21x21.
    static constexpr int scaleCount = 3;
};
