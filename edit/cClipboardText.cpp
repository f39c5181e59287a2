/*
 * Writes a placement group as [UNITS] and [STRUCTURES] INI text and reads such text back into
 * placements. Names go through cGameNames in both directions, and number fields go through strtol.
 * Any line that cannot be read is counted instead of placed.
 */
#include "edit/cClipboardText.h"

#include "formats/IniText.h"
#include "formats/splitCommas.h"
#include "game/cGameNames.h"
#include "io/cScenarioIniValues.h"
#include "model/cScenario.h"

#include <cstdlib>

namespace {

// The number of fields a line needs: a unit line, a long structure line, and a short GEN line.
constexpr size_t kUnitFields = 6;
constexpr size_t kStructureFields = 4;
constexpr size_t kGenFields = 2;

// Joins the fields with commas, for example {"Atreides", "Tank"} gives "Atreides,Tank".
std::string joined(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields)
        text += (text.empty() ? "" : ",") + field;
    return text;
}

// The game's reading of a number field: the number at its start, 16 bits.
int number(const std::string& field) { return static_cast<int>(std::strtol(field.c_str(), nullptr, 10)); }

// Numbers outside the map, such as -1 or cellCount, give no cell.
std::optional<uint16_t> cellOf(int value) {
    if (value < 0 || value >= cScenario::cellCount)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

} // namespace

// Units and structures are gathered separately, so each section gets one header and its own ID
// numbering from idKey(0). A section with no objects is left out, and an empty group gives empty
// text.
std::string cClipboardText::write(const cPlacementGroup& group) const {
    std::string units;
    std::string structures;
    int unitCount = 0;
    int structureCount = 0;
    for (const cPlacement& p : group.placements()) {
        const std::string house = mNames.houseName(p.house);
        const std::string cell = std::to_string(p.position);
        const std::string health = std::to_string(p.health);
        // Any kind other than Unit is written as a structure.
        if (p.kind == cObject::Kind::Unit)
            units += cScenarioIniValues::idKey(unitCount++) + "=" +
                     joined({house, mNames.unitTypeName(p.type), health, cell, std::to_string(p.facing),
                             mNames.actionName(p.action)}) +
                     "\r\n";
        else
            structures += cScenarioIniValues::idKey(structureCount++) + "=" +
                          joined({house, mNames.structureTypeName(p.type), health, cell}) + "\r\n";
    }
    std::string text;
    if (unitCount > 0)
        text += "[UNITS]\r\n" + units;
    if (structureCount > 0)
        text += "[STRUCTURES]\r\n" + structures;
    return text;
}

cClipboardText::Reading cClipboardText::read(const std::string& text) const {
    const IniText ini(std::vector<uint8_t>(text.begin(), text.end()));
    std::vector<cPlacement> placements;
    int skipped = 0;
    const auto take = [&](const std::optional<cPlacement>& placement) {
        if (placement)
            placements.push_back(*placement);
        else
            ++skipped;
    };
    // Commented-out entries are neither placed nor counted as skipped.
    for (const IniEntry& entry : ini.entries("UNITS"))
        if (!entry.commentedOut)
            take(unitFrom(splitCommas(entry.value)));
    for (const IniEntry& entry : ini.entries("STRUCTURES"))
        if (!entry.commentedOut)
            take(structureFrom(entry.name, splitCommas(entry.value)));
    return {cPlacementGroup(std::move(placements)), skipped};
}

// Fields past the sixth are ignored. Health and facing are taken as plain numbers and cast down
// without a check, while house, type, cell and order must all resolve.
std::optional<cPlacement> cClipboardText::unitFrom(const std::vector<std::string>& fields) const {
    if (fields.size() < kUnitFields)
        return std::nullopt;
    const std::optional<int> house = mNames.house(fields[0]);
    const std::optional<int> type = mNames.unitType(fields[1]);
    const std::optional<uint16_t> cell = cellOf(number(fields[3]));
    const std::optional<int> action = mNames.action(fields[5]);
    if (!house || !type || !cell || !action)
        return std::nullopt;
    return cPlacement{cObject::Kind::Unit,
                      static_cast<uint16_t>(*type),
                      *house,
                      *cell,
                      static_cast<uint16_t>(number(fields[2])),
                      static_cast<uint8_t>(number(fields[4])),
                      static_cast<uint16_t>(*action)};
}

// "GEN" and a cell other than 0 is the short form, as the game reads it.
std::optional<cPlacement> cClipboardText::structureFrom(const std::string& key,
                                                        const std::vector<std::string>& fields) const {
    // "GEN130" gives 130. "ID000" or "GEN0" gives 0, which means the long form.
    const int genCell = key.compare(0, 3, "GEN") == 0 ? number(key.substr(3)) : 0;
    const bool genForm = genCell != 0;
    // The short form needs only house and type.
    if (fields.size() < (genForm ? kGenFields : kStructureFields))
        return std::nullopt;
    const std::optional<int> house = mNames.house(fields[0]);
    const std::optional<int> type = mNames.structureType(fields[1]);
    const std::optional<uint16_t> cell = cellOf(genForm ? genCell : number(fields[3]));
    if (!house || !type || !cell)
        return std::nullopt;
    cPlacement placement{cObject::Kind::Structure, static_cast<uint16_t>(*type), *house, *cell};
    // A short-form structure keeps the placement's default health.
    if (!genForm)
        placement.health = static_cast<uint16_t>(number(fields[2]));
    return placement;
}
