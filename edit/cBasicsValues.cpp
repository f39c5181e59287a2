#include "edit/cBasicsValues.h"

#include "model/cScenario.h"
#include "edit/cTextValue.h"

namespace {

// The flag bits the dialog has check boxes for.
constexpr int kCheckedBits = 0xF;

} // namespace

std::array<bool, 4> cBasicsValues::flagChecks(int flags)
{
    std::array<bool, 4> checks{};
    for (int bit = 0; bit < 4; ++bit)
        checks[bit] = (flags >> bit) & 1;
    return checks;
}

int cBasicsValues::flagsFromChecks(const std::array<bool, 4>& checks)
{
    int flags = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (checks[bit])
            flags |= 1 << bit;
    return flags;
}

cBasicsValues cBasicsValues::fromScenario(const cScenario& scenario)
{
    cBasicsValues values;
    values.timeOut = std::to_string(scenario.timeOut);
    values.scaleButton = scenario.mapScale >= 0 && scenario.mapScale < scaleCount ? scenario.mapScale : -1;
    values.lose = flagChecks(scenario.loseFlags);
    values.win = flagChecks(scenario.winFlags);
    values.losePicture = scenario.losePicture;
    values.winPicture = scenario.winPicture;
    values.briefPicture = scenario.briefPicture;
    return values;
}

std::string cBasicsValues::refusal() const { return cTextValue::sixteenBitRefusal("Timeout", timeOut); }

void cBasicsValues::applyTo(cScenario& scenario) const
{
    if (scaleButton >= 0 && scaleButton < scaleCount)
        scenario.mapScale = scaleButton;
    scenario.timeOut = cTextValue::toInt(timeOut);
    scenario.loseFlags = (scenario.loseFlags & ~kCheckedBits) | flagsFromChecks(lose);
    scenario.winFlags = (scenario.winFlags & ~kCheckedBits) | flagsFromChecks(win);
    scenario.losePicture = losePicture;
    scenario.winPicture = winPicture;
    scenario.briefPicture = briefPicture;
}
