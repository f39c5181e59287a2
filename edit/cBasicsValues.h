#pragma once

#include <array>
#include <string>

class cScenario;

// The mission settings as the Scenario Basics dialog shows them: the time-out
// as text, the map scale as the selected button (0, 1, or -1 for neither),
// bits 0 to 3 of the lose and win flags as check marks, and the three
// picture names.
struct cBasicsValues {
    std::string timeOut;
    int scaleButton = -1;
    std::array<bool, 4> lose{};
    std::array<bool, 4> win{};
    std::string losePicture;
    std::string winPicture;
    std::string briefPicture;

    static cBasicsValues fromScenario(const cScenario& scenario);
    // "Done": the time-out by the string-to-integer rule, map scale 1 only when
    // its button is selected (else 0), the flags from the four checks alone
    // (higher bits are cleared), the pictures as typed.
    void applyTo(cScenario& scenario) const;

    static std::array<bool, 4> flagChecks(int flags);
    static int flagsFromChecks(const std::array<bool, 4>& checks);
};
