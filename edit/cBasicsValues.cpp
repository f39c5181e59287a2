/*
 * Converts between a scenario's mission settings and the Scenario Basics dialog's values.
 * fromScenario turns numbers into texts and flag bits into check marks. refusal names the first of
 * the seed and time-out texts that is no 16-bit number. changesTo builds a cSetBasics in which
 * only the fields that differ from the scenario are set.
 */
#include "edit/cBasicsValues.h"

#include "model/cScenario.h"
#include "edit/cTextValue.h"

namespace {

// The flag bits the dialog has check boxes for.
constexpr int kCheckedBits = 0xF;

} // namespace

// Bit i of flags becomes checks[i]. For example, flags 5 (binary 0101) gives {true, false, true,
// false}; bits above 3 are ignored.
std::array<bool, 4> cBasicsValues::flagChecks(int flags)
{
    std::array<bool, 4> checks{};
    for (int bit = 0; bit < 4; ++bit)
        checks[bit] = (flags >> bit) & 1;
    return checks;
}

// Only bits 0 to 3 are set. For example, {true, true, false, false} gives 3.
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
    values.seed = std::to_string(scenario.seed);
    values.timeOut = std::to_string(scenario.timeOut);
    // A scale outside 0 to 2, such as 3 or -1, selects no button.
    values.scaleButton = scenario.mapScale >= 0 && scenario.mapScale < scaleCount ? scenario.mapScale : -1;
    values.lose = flagChecks(scenario.loseFlags);
    values.win = flagChecks(scenario.winFlags);
    values.losePicture = scenario.losePicture;
    values.winPicture = scenario.winPicture;
    values.briefPicture = scenario.briefPicture;
    return values;
}

std::string cBasicsValues::refusal() const
{
    const std::string seedRefusal = cTextValue::sixteenBitRefusal("Seed", seed);
    // The seed is checked first. The time-out's refusal shows only when the seed has none, so at
    // most one message is returned.
    return seedRefusal.empty() ? cTextValue::sixteenBitRefusal("Timeout", timeOut) : seedRefusal;
}

namespace {

// The optional is empty when the value is unchanged, so the edit sets only the fields that differ.
template <typename Value>
std::optional<Value> ifChanged(const Value& was, const Value& now) {
    return was == now ? std::nullopt : std::optional<Value>(now);
}

} // namespace

cSetBasics cBasicsValues::changesTo(const cScenario& scenario) const
{
    cSetBasics edit;
    // With no button selected (-1), mapScale stays empty and the scenario keeps its scale.
    if (scaleButton >= 0 && scaleButton < scaleCount)
        edit.mapScale = ifChanged(scenario.mapScale, scaleButton);
    edit.seed = ifChanged(scenario.seed, cTextValue::toInt(seed));
    edit.timeOut = ifChanged(scenario.timeOut, cTextValue::toInt(timeOut));
    // The bits above 3 come from the scenario. For example, loseFlags 0x13 with only the first box
    // checked gives 0x10 | 1 = 0x11.
    edit.loseFlags = ifChanged(scenario.loseFlags, (scenario.loseFlags & ~kCheckedBits) | flagsFromChecks(lose));
    edit.winFlags = ifChanged(scenario.winFlags, (scenario.winFlags & ~kCheckedBits) | flagsFromChecks(win));
    edit.losePicture = ifChanged(scenario.losePicture, losePicture);
    edit.winPicture = ifChanged(scenario.winPicture, winPicture);
    edit.briefPicture = ifChanged(scenario.briefPicture, briefPicture);
    return edit;
}
