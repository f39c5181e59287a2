/*
 * Gathers the properties-panel fields for a list of selected ids by folding each found object's
 * house, health, facing and order into optionals that stay set only while every object agrees. It
 * also converts between the game's 0–256 health and 256-step facing and the panel's whole
 * percentages and eight directions. Both conversions round to nearest, and
 * directionOf(facingOf(d)) gives d back for d from 0 to 7.
 */
#include "edit/cSelectionFields.h"

#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cUnit.h"

namespace {

constexpr int kFullHealth = 256;
constexpr int kPercent = 100;

// Keeps the value while every object agrees on it; the first disagreement
// empties it for good.
template <typename Value>
void share(std::optional<Value>& common, bool& seen, const Value& value) {
    // The first value seen is always taken; after a reset, `common` stays empty because the else
    // branch can only reset it, never set it.
    if (!seen)
        common = value;
    else if (common && *common != value)
        common.reset();
    seen = true;
}

} // namespace

cSelectionFields cSelectionFields::of(const cScenario& scenario, const std::vector<cObjectId>& ids) {
    cSelectionFields fields;
    bool anyObject = false;
    bool anyUnit = false;
    bool anyUnitOrder = false;
    bool anyHealth = false;
    for (const cObjectId id : ids) {
        const cObject* object = scenario.findObject(id);
        if (!object)
            continue;
        // Each field has its own seen flag. Structures count toward house and health but never
        // reach direction or order, so a selection of structures alone leaves those two empty.
        share(fields.house, anyObject, object->owner->index);
        share(fields.health, anyHealth, object->health);
        if (!object->isUnit()) {
            ++fields.structures;
            continue;
        }
        ++fields.units;
        const auto& unit = static_cast<const cUnit&>(*object);
        // Direction is read from the third byte of the body orientation, one of the two bytes
        // cSetObjectFields writes. For example, facing 40 gives (40 + 16) / 32 = 1.
        share(fields.direction, anyUnit, directionOf(unit.bodyOrientation[2]));
        share(fields.action, anyUnitOrder, unit.action);
    }
    return fields;
}

uint8_t cSelectionFields::facingOf(int direction) {
    // For example, direction 3 gives 3 * 32 = 96, and direction 9 wraps to 1, giving 32.
    return static_cast<uint8_t>((direction % directionCount) * facingPerDirection);
}

int cSelectionFields::directionOf(uint8_t facing) {
    // Half a step is added so the result rounds to the nearest direction: facing 240 gives (240 +
    // 16) / 32 = 8, and 8 % 8 = 0, which is north.
    return ((facing + facingPerDirection / 2) / facingPerDirection) % directionCount;
}

std::optional<uint16_t> cSelectionFields::healthFrom(const std::string& text) {
    std::string digits = text;
    while (!digits.empty() && digits.back() == ' ')
        digits.pop_back();
    while (!digits.empty() && digits.front() == ' ')
        digits.erase(digits.begin());
    const bool percent = !digits.empty() && digits.back() == '%';
    if (percent)
        digits.pop_back();
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(digits);
    // Texts longer than three digits are refused before stoi, so it cannot overflow. A percentage
    // rounds to nearest: "75%" gives (75 * 256 + 50) / 100 = 192, and "100%" gives exactly 256.
    const int health = percent ? (value * kFullHealth + kPercent / 2) / kPercent : value;
    if ((percent && value > kPercent) || health > kFullHealth)
        return std::nullopt;
    return static_cast<uint16_t>(health);
}

// Rounds to nearest: 192 gives (19200 + 128) / 256 = 75, and 1 gives (100 + 128) / 256 = 0.
int cSelectionFields::percentOf(uint16_t health) { return (health * kPercent + kFullHealth / 2) / kFullHealth; }
