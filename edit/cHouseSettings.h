#pragma once

#include "edit/cSetHouses.h"

#include <cstdint>
#include <string>

class cHouse;

// The House Editor's working copy of one house's settings. The numbers are
// kept as 16-bit values and shown as signed 16-bit texts, so a value of 40000
// shows as -25536 and is stored back unchanged.
struct cHouseSettings {
    uint16_t credits = 0;
    uint16_t quota = 0;
    uint16_t maxUnit = 0;
    bool human = false;

    static cHouseSettings fromHouse(const cHouse& house);
    // A brain is human when it reads "human" in any letter case.
    static bool isHumanBrain(const std::string& brain);
    // "Done" for a house the user changed: the numbers as 0-65535, and the
    // brain as written unless "Is Human" was changed ("Human" or "CPU" then).
    cSetHouses::Settings settingsFor(const cHouse& house) const;
    bool operator==(const cHouseSettings& o) const {
        return credits == o.credits && quota == o.quota && maxUnit == o.maxUnit && human == o.human;
    }

    std::string creditsText() const;
    std::string quotaText() const;
    std::string maxUnitText() const;
    // The typed texts by the string-to-integer rule. A text that is no number
    // or beyond 16 bits changes nothing: the refusal is returned (empty when
    // all were taken).
    std::string readTexts(const std::string& quotaText, const std::string& creditsText,
                          const std::string& maxUnitText);
};
