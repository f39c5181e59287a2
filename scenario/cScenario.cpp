/*
 * Reads, holds and writes a scenario in INI form, and provides the location names and comma
 * splitting that other files use. loadFromMemory reads the basics, the house settings, teams,
 * units, structures, CHOAM counts and reinforcements, recording a load warning for each value it
 * cannot take in as written. It then builds the map from the seed and the Field, Bloom and Special
 * lists. The house records and the units and structures in them belong to gAppState, not to
 * cScenario, so reading objects goes through getHouse and removing them goes through clear.
 * writeTo writes the same sections back, and save writes that text through writeFileAtomically and
 * clears the modified flag that edit sets.
 */
#include "scenario/cScenario.h"

#include "formats/Exception.h"
#include "formats/IniFile.h"
#include "resources/cResources.h"
#include "scenario/cAppState.h"
#include "scenario/cActionType.h"
#include "scenario/cGameExe.h"
#include "scenario/cHouse.h"
#include "scenario/cHouseType.h"
#include "scenario/cStructureType.h"
#include "scenario/cUnitType.h"
#include "scenario/cHouseType.h"
#include "scenario/cMapGrid.h"
#include "scenario/cMapList.h"
#include "scenario/cMapGenerator.h"
#include "scenario/cScenarioAmiga.h"
#include "scenario/cScenarioIniReader.h"
#include "scenario/cScenarioNames.h"
#include "scenario/cStructure.h"
#include "scenario/cUnit.h"
#include "scenario/cUnitType.h"
#include "scenario/writeFileAtomically.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <set>

namespace {

// A location's place in this list is the index a reinforcement stores. Index 0, "North", is also
// what an unknown name reads as.
const char* const kLocationNames[] = {"North", "East", "South", "West", "Air", "Visible", "Enemybase", "Homebase"};
constexpr int kLocationCount = 8;
constexpr int kHouseCount = 6;
// CHOAM counts are kept only for unit types 0-17.
constexpr int kChoamUnitTypes = 18;
const char* const kPastTheMap = "the structure reaches past the edge of the map; only its cells on the map are taken";
// What the game gives a house whose section names no unit limit.
constexpr int kDefaultMaxUnit = 39;

// Keeps the low 16 bits: for example, -1 becomes 65535 and 65537 becomes 1.
uint16_t low16(int value) { return static_cast<uint16_t>(value); }

// "ID" + the counter with at least three digits.
std::string idKey(int counter) {
    // For example, 7 gives "ID007" and 1234 gives "ID1234".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "ID%03d", counter);
    return buffer;
}

std::string joinFields(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        // A comma goes before every field but the first, even when the first is empty: for
        // example, {"", "a"} gives ",a".
        if (!text.empty() || &field != fields.begin())
            text += ",";
        text += field;
    }
    return text;
}

} // namespace

// An unknown name gives 0, the same as "North". Callers that need to tell them apart compare the
// name back with getLocationName.
int findLocation(const std::string& name) {
    for (int i = 0; i < kLocationCount; ++i)
        if (name == kLocationNames[i])
            return i;
    return 0;
}

std::string getLocationName(int index) {
    return index >= 0 && index < kLocationCount ? kLocationNames[index] : "";
}

// Empty text gives no fields. Empty fields are kept: "a,,b" gives three fields and "a," gives "a"
// and "".
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> fields;
    if (text.empty())
        return fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

namespace {

// Needs gAppState and its resources to exist.
cResources& resources() { return *gAppState->resources; }

cScenarioNames names() { return cScenarioNames(resources()); }

// One value of a list section being read: its fields, checked and looked up,
// with a load warning for whatever cannot be taken in as written.
class ListValue {
public:
    using Lookup = std::optional<int> (cScenarioNames::*)(const std::string&) const;

    // The section and the key are kept by reference, so the strings passed in must outlive this
    // value. forEachValue passes its own section and the walk's key, which do.
    ListValue(cScenarioIniReader& ini, const cScenarioNames& names, const std::string& section, const std::string& key,
              const std::string& value)
        : mIni(ini), mNames(names), mSection(section), mKey(key), mFields(splitCommas(value)) {}

    const std::string& key() const { return mKey; }
    const std::string& field(size_t i) const { return mFields[i]; }
    void warn(const std::string& message) { mIni.warn(mSection, mKey, message); }

    // Too few fields leave the entry out; fields past those needed are ignored.
    bool hasFields(size_t needed, const std::string& what) {
        const std::string count = std::to_string(mFields.size()) + (mFields.size() == 1 ? " field" : " fields");
        if (mFields.size() < needed) {
            warn("has " + count + ", " + what + " needs " + std::to_string(needed) + "; not loaded");
            return false;
        }
        // Extra fields earn a warning, but the entry is still loaded.
        if (mFields.size() > needed)
            warn("has " + count + ", " + what + " needs " + std::to_string(needed) + "; the fields after field " +
                 std::to_string(needed) + " are ignored");
        return true;
    }

    // The index of the name in field i; a name that matches nothing leaves the entry out.
    std::optional<int> named(size_t i, const std::string& what, Lookup lookup) {
        // The lookup is a member of cScenarioNames called on this value's names, so one helper
        // serves houses, types and orders.
        std::optional<int> index = (mNames.*lookup)(mFields[i]);
        if (!index)
            warn(what + " \"" + mFields[i] + "\" matches no " + what + "; not loaded");
        return index;
    }

    // The number at the start of field i (the C library's atoi), 0 with a
    // warning when the field holds no number at all.
    int number(size_t i, const std::string& what) {
        const char* text = mFields[i].c_str();
        char* end = nullptr;
        // strtol accepts leading spaces and a sign, and stops at the first non-digit. "12abc"
        // reads as 12 with no warning. The long value is cast to int.
        const long value = std::strtol(text, &end, 10);
        if (end == text)
            warn(what + " \"" + mFields[i] + "\" is not a number; read as 0");
        return static_cast<int>(value);
    }

    std::optional<uint16_t> onMap(int position) {
        // The position is cut to 16 bits before the test, so -1 becomes 65535 and is refused,
        // while 65536 becomes 0 and is accepted.
        const uint16_t cell = low16(position);
        if (cell >= cScenario::cellCount) {
            warn("position " + std::to_string(cell) + " is off the map; not loaded");
            return std::nullopt;
        }
        return cell;
    }

private:
    cScenarioIniReader& mIni;
    const cScenarioNames& mNames;
    const std::string& mSection;
    const std::string& mKey;
    std::vector<std::string> mFields;
};

// Runs `read` on every value of the section walk.
template <typename Read>
void forEachValue(cScenarioIniReader& ini, const std::string& section, Read read) {
    // The name tables are built once for the whole section, not once for each value.
    const cScenarioNames typeNames = names();
    for (const auto& [key, value] : ini.walk(section)) {
        ListValue entry(ini, typeNames, section, key, value);
        read(entry);
    }
}

} // namespace

void cAppState::loadScenario(const std::string& name, int kind) {
    // Read first: a source that cannot be read leaves the current scenario,
    // its map and the houses' objects as they are.
    const std::vector<uint8_t> bytes = cScenario::readSource(name, kind != 1);
    // kind 1 reads from the game archives; kinds 0 and 2 read from disk. The houses' objects are
    // cleared before the old scenario goes, while its grid still exists.
    clearHouses();
    scenario.reset();
    if (kind == 2)
        scenario = std::make_shared<cScenarioAmiga>();
    else
        scenario = std::make_shared<cScenario>();
    scenario->loadFromMemory(bytes);
}

// Null while no scenario is loaded.
cMapGrid* cAppState::grid() { return scenario ? scenario->grid.get() : nullptr; }

cScenario::cScenario() = default;

// The houses' objects stand on the grid: they go before it does.
cScenario::~cScenario() {
    // When gAppState is already gone, the objects are not cleared, because clear reaches them
    // through it.
    if (gAppState)
        clear();
}

void cScenario::warn(const std::string& section, const std::string& key, const std::string& message) {
    loadWarnings.push_back({section, key, message});
}

// An unknown type or an out-of-range layout counts as staying on the map. The tiles checked are
// capped at layoutCells. Any tile offset that puts the structure at or past cellCount answers
// true.
bool cScenario::reachesPastTheMap(uint16_t type, uint16_t position) {
    const cStructureType* structureType = gAppState->structureType(type);
    if (!structureType || structureType->layout >= cGameExe::layoutCount)
        return false;
    const uint16_t cells = std::min<uint16_t>(gAppState->layoutTileCount(structureType->layout), cGameExe::layoutCells);
    for (uint16_t k = 0; k < cells; ++k)
        if (uint32_t(position) + gAppState->layoutTile(structureType->layout, k) >= cellCount)
            return true;
    return false;
}

std::vector<uint8_t> cScenario::readSource(const std::string& name, bool fromDisk) {
    if (fromDisk) {
        try {
            // A disk file is read with the scenario size limit. A read failure is thrown again
            // with the scenario's name in front of the reader's reason.
            return resources().readDataFile(name, false, formats::scenarioSizeLimit);
        } catch (const formats::FileException& e) {
            throw formats::FileException("cScenario", name, "cannot read \"" + name + "\": " + e.message);
        }
    }
    // A name that no archive holds throws; nothing is read.
    std::unique_ptr<std::istream> member = resources().openFile(name);
    if (!member)
        throw formats::FileException("cScenario", name, "no game archive holds \"" + name + "\"");
    return readStream(std::move(member));
}

void cScenario::load(const std::string& name, bool fromDisk) { loadFromMemory(readSource(name, fromDisk)); }

void cScenario::loadFromMemory(const std::vector<uint8_t>& bytes) {
    // Warnings are reset on each load, so they always describe the latest source.
    loadWarnings.clear();
    cScenarioIniReader ini(bytes, loadWarnings);
    readBasics(ini);
    readHouses(ini);
    // The game puts its structures on the map before it lays the landscape
    // lists, so that spice fields and their edges leave them alone: the
    // objects go onto the bare cells first and the map is built after them.
    makeGrid();
    readTeams(ini);
    readUnits(ini);
    readStructures(ini);
    readChoam(ini);
    readReinforcements(ini);
    // Frames are reset only once every structure is in place.
    for (int house = 0; house < kHouseCount; ++house)
        gAppState->getHouse(house)->resetStructureFrames();
    buildMap();
    // Comes last, so every key read or marked used above counts as used.
    ini.reportUnused();
}

void cScenario::readBasics(cScenarioIniReader& ini) {
    losePicture = ini.readString("BASIC", "LosePicture", "");
    briefPicture = ini.readString("BASIC", "BriefPicture", "");
    winPicture = ini.readString("BASIC", "WinPicture", "");
    // A missing key reads as 0 and a missing string as "".
    mapScale = ini.readInt("BASIC", "MapScale", 0);
    seed = ini.readInt("MAP", "Seed", 0);
    fieldList = ini.readString("MAP", "Field", "");
    bloomList = ini.readString("MAP", "Bloom", "");
    specialList = ini.readString("MAP", "Special", "");
    timeOut = ini.readInt("BASIC", "TimeOut", 0);
    cursorPos = ini.readInt("BASIC", "CursorPos", 0);
    tacticalPos = ini.readInt("BASIC", "TacticalPos", 0);
    loseFlags = ini.readInt("BASIC", "LoseFlags", 0);
    winFlags = ini.readInt("BASIC", "WinFlags", 0);
    // The lists are kept as written. Each of their entries that falls off the map gets a warning
    // under its own key.
    for (const auto& [key, list] : {std::pair<const char*, const std::string*>{"Field", &fieldList},
                                    {"Bloom", &bloomList},
                                    {"Special", &specialList}})
        for (const std::string& entry : cMapList::outOfMapEntries(*list))
            ini.warn("MAP", key, "entry \"" + entry + "\" is off the map; skipped");
}

void cScenario::readHouses(cScenarioIniReader& ini) {
    const cScenarioNames typeNames = names();
    for (int index = 0; index < kHouseCount; ++index) {
        // Each house's section is named after the house.
        const std::string section = typeNames.houseName(index);
        cHouse* house = gAppState->getHouse(index);
        house->quota = low16(ini.readInt(section, "Quota", 0));
        house->credits = low16(ini.readInt(section, "Credits", 0));
        house->brain = ini.readString(section, "Brain", "");
        std::optional<std::string> maxUnit = ini.find(section, "MaxUnit");
        if (maxUnit) {
            // A MaxUnit key is read as written. With no MaxUnit but a Brain, the house gets the
            // game's default. With neither, MaxUnit is 0.
            house->maxUnit = low16(cScenarioIniReader::toInt(*maxUnit));
        } else if (ini.find(section, "Brain")) {
            // The game gives such a house its default limit; reading it as 0
            // would drop the house's whole section on saving.
            std::string instead;
            // The first key other than Quota, Credits and Brain is taken to be a misspelt MaxUnit.
            // Its value is not read; it is marked used so that it is not reported a second time.
            for (const std::string& key : ini.keyNames(section))
                if (key != "Quota" && key != "Credits" && key != "Brain" && instead.empty()) {
                    instead = key;
                    ini.markUsed(section, key);
                }
            house->maxUnit = kDefaultMaxUnit;
            ini.warn(section, instead.empty() ? "MaxUnit" : instead,
                     (instead.empty() ? std::string("no \"MaxUnit\" key") : "key \"" + instead + "\" is not \"MaxUnit\"") +
                         "; MaxUnit read as the game's default " + std::to_string(kDefaultMaxUnit));
        } else {
            house->maxUnit = 0;
            // A section with no keys at all gets no warning.
            if (!ini.keyNames(section).empty())
                ini.warn(section, "", "no \"MaxUnit\" and no \"Brain\": MaxUnit is 0, so the house is not written on saving");
        }
    }
}

void cScenario::readTeams(cScenarioIniReader& ini) {
    const cScenarioNames typeNames = names();
    forEachValue(ini, "TEAMS", [&](ListValue& entry) {
        // A team has five fields: house, action, movement, minimum and maximum.
        if (!entry.hasFields(5, "a team"))
            return;
        const std::optional<int> house = entry.named(0, "house", &cScenarioNames::house);
        // An unknown house drops the team. An unknown action or movement only warns and falls back
        // to index 0.
        if (!house)
            return;
        const std::optional<int> action = typeNames.teamAction(entry.field(1));
        if (!action)
            entry.warn("team action \"" + entry.field(1) + "\" matches no team action; read as \"" +
                       typeNames.teamActionName(0) + "\"");
        const std::optional<int> movement = typeNames.movement(entry.field(2));
        if (!movement)
            entry.warn("movement \"" + entry.field(2) + "\" matches no movement type; read as \"" +
                       typeNames.movementName(0) + "\"");
        auto team = std::make_unique<cTeam>();
        team->house = gAppState->getHouse(*house);
        team->action = low16(action.value_or(0));
        team->movement = low16(movement.value_or(0));
        team->minUnits = low16(entry.number(3, "minimum"));
        team->maxUnits = low16(entry.number(4, "maximum"));
        teams.push_back(std::move(team));
    });
}

void cScenario::readUnits(cScenarioIniReader& ini) {
    forEachValue(ini, "UNITS", [](ListValue& entry) {
        if (!entry.hasFields(6, "a unit"))
            return;
        // Every field is looked up before the entry is judged, so each bad field gets its own
        // warning even when an earlier one already dropped the entry.
        const std::optional<int> house = entry.named(0, "house", &cScenarioNames::house);
        const std::optional<int> type = entry.named(1, "unit type", &cScenarioNames::unitType);
        const int health = entry.number(2, "health");
        const std::optional<uint16_t> position = entry.onMap(entry.number(3, "position"));
        const int angle = entry.number(4, "angle");
        const std::optional<int> action = entry.named(5, "order", &cScenarioNames::action);
        if (house && type && position && action)
            gAppState->getHouse(*house)->addUnit(low16(*type), low16(health), *position, static_cast<uint8_t>(angle),
                                                 static_cast<uint8_t>(*action));
    });
}

void cScenario::readStructures(cScenarioIniReader& ini) {
    forEachValue(ini, "STRUCTURES", [](ListValue& entry) {
        uint16_t position = 0;
        // A structure written in the GEN form carries no health and reads back with 256.
        int health = 256;
        // A "GENnnn" key holds the position itself, and its value has only house and type. "GEN0"
        // and a key with no number give position 0, which falls back to the long form and needs 4
        // fields.
        if (entry.key().compare(0, 3, "GEN") == 0)
            position = low16(std::atoi(entry.key().c_str() + 3));
        const bool genForm = position != 0;
        if (!entry.hasFields(genForm ? 2 : 4, "a structure"))
            return;
        const std::optional<int> house = entry.named(0, "house", &cScenarioNames::house);
        const std::optional<int> type = entry.named(1, "structure type", &cScenarioNames::structureType);
        if (!genForm) {
            health = entry.number(2, "health");
            position = low16(entry.number(3, "position"));
        }
        const std::optional<uint16_t> cell = entry.onMap(position);
        if (!house || !type || !cell)
            return;
        // A structure reaching past the edge is still added, with a warning.
        if (reachesPastTheMap(low16(*type), *cell))
            entry.warn(kPastTheMap);
        gAppState->getHouse(*house)->addStructure(low16(*type), low16(health), *cell);
    });
}

void cScenario::readChoam(cScenarioIniReader& ini) {
    const cScenarioNames typeNames = names();
    choam.clear();
    // Counts are read by the names of unit types 0-17, and a count of 0 is not kept.
    for (int type = 0; type < kChoamUnitTypes; ++type) {
        const std::string name = typeNames.unitTypeName(type);
        const int count = ini.readInt("CHOAM", name, 0);
        if (count != 0)
            choam.push_back({name, count});
    }
    for (const std::string& key : ini.keyNames("CHOAM")) {
        const std::optional<int> type = typeNames.unitType(key);
        // A CHOAM key that names no starport type is warned about and marked used, so that it is
        // not reported again as unused.
        if (!type || *type >= kChoamUnitTypes) {
            ini.warn("CHOAM", key, "matches no unit type the starport sells; not kept");
            ini.markUsed("CHOAM", key);
        }
    }
}

void cScenario::readReinforcements(cScenarioIniReader& ini) {
    reinforcements.clear();
    forEachValue(ini, "REINFORCEMENTS", [&](ListValue& entry) {
        if (!entry.hasFields(4, "a reinforcement"))
            return;
        const std::optional<int> house = entry.named(0, "house", &cScenarioNames::house);
        const std::optional<int> type = entry.named(1, "unit type", &cScenarioNames::unitType);
        const int location = findLocation(entry.field(2));
        // An unknown location reads as index 0. The name is compared back so that a real "North"
        // gets no warning.
        if (getLocationName(location) != entry.field(2))
            entry.warn("location \"" + entry.field(2) + "\" matches no location; read as \"" + getLocationName(0) +
                       "\"");
        // A '+' anywhere in the time field marks the reinforcement as repeating. strtol stops at
        // the '+', so "30+" reads as time 30 with repeat set.
        const int time = entry.number(3, "time");
        if (house && type)
            reinforcements.push_back(
                {*house, *type, location, low16(time), entry.field(3).find('+') != std::string::npos});
    });
}

void cScenario::addTeam(const std::string& house, const std::string& action, const std::string& movement,
                        const std::string& minUnits, const std::string& maxUnits) {
    const cScenarioNames typeNames = names();
    auto team = std::make_unique<cTeam>();
    // An unknown house name gives index cHouseType::count, whose record getHouse makes on request.
    team->house = gAppState->getHouse(typeNames.house(house).value_or(cHouseType::count));
    team->action = low16(typeNames.teamAction(action).value_or(0));
    team->movement = low16(typeNames.movement(movement).value_or(0));
    // atoi gives 0 for text that is no number, with no warning here.
    team->minUnits = low16(std::atoi(minUnits.c_str()));
    team->maxUnits = low16(std::atoi(maxUnits.c_str()));
    teams.push_back(std::move(team));
}

void cScenario::clearTeams() { teams.clear(); }

void cScenario::addReinforcement(const std::string& house, const std::string& unitType, const std::string& location,
                                 const std::string& time, bool repeat) {
    const cScenarioNames typeNames = names();
    // An unknown house gives cHouseType::count, and an unknown unit type or location gives 0.
    reinforcements.push_back({typeNames.house(house).value_or(cHouseType::count),
                              typeNames.unitType(unitType).value_or(0), findLocation(location),
                              low16(std::atoi(time.c_str())), repeat});
}

// Removes the objects from houses 0-5 and empties the lists. House settings and the grid stay.
void cScenario::clear() {
    for (int house = 0; house < kHouseCount; ++house)
        gAppState->getHouse(house)->clearObjects();
    teams.clear();
    choam.clear();
    reinforcements.clear();
}

void cScenario::makeGrid() {
    // The grid is made once and kept across later loads.
    if (!grid)
        grid = std::make_unique<cMapGrid>(gAppState->landscapeTables());
}

void cScenario::buildMap() {
    const cLandscapeTables& tables = gAppState->landscapeTables();
    makeGrid();
    generator = std::make_unique<cMapGenerator>(tables);
    // The seed is written back normalised, so a seed of 70000 is later saved as 4464.
    seed = cMapGenerator::normalizeSeed(seed);
    grid->build(*generator, seed, fieldList, bloomList, specialList);
}

void cScenario::edit(const std::function<void(cScenario&)>& change) {
    // The flag is set only after change returns; a change that throws leaves it as it was.
    change(*this);
    mModified = true;
}

void cScenario::save(const std::string& path) {
    // The whole text is built before the file is touched, and the flag is cleared only when the
    // write returns.
    const std::string text = iniText();
    writeFileAtomically(path, text);
    mModified = false;
}

std::string cScenario::iniText() const {
    IniFile ini;
    writeTo(ini);
    return ini.text();
}

void cScenario::writeTo(IniFile& ini) const {
    const cScenarioNames typeNames = names();
    ini.writeString("BASIC", "LosePicture", losePicture);
    ini.writeString("BASIC", "WinPicture", winPicture);
    ini.writeString("BASIC", "BriefPicture", briefPicture);
    ini.writeInt("BASIC", "TimeOut", timeOut);
    ini.writeInt("BASIC", "MapScale", mapScale);
    ini.writeInt("BASIC", "CursorPos", cursorPos);
    ini.writeInt("BASIC", "TacticalPos", tacticalPos);
    ini.writeInt("BASIC", "LoseFlags", loseFlags);
    ini.writeInt("BASIC", "WinFlags", winFlags);
    ini.writeString("MAP", "Field", fieldList);
    ini.writeString("MAP", "Bloom", bloomList);
    ini.writeString("MAP", "Special", specialList);
    ini.writeInt("MAP", "Seed", seed);

    for (int index = 0; index < kHouseCount; ++index) {
        const cHouse* house = gAppState->getHouse(index);
        // A house with MaxUnit 0 is left out, which matches readHouses reading a house with
        // neither MaxUnit nor Brain as 0.
        if (house->maxUnit == 0)
            continue;
        const std::string section = typeNames.houseName(index);
        ini.writeInt(section, "Quota", house->quota);
        ini.writeInt(section, "Credits", house->credits);
        ini.writeString(section, "Brain", house->brain);
        ini.writeInt(section, "MaxUnit", house->maxUnit);
    }

    for (const cChoamEntry& entry : choam)
        ini.writeInt("CHOAM", entry.unitName, entry.count);

    int number = 0;
    // Teams are numbered from 1, in list order.
    for (const std::unique_ptr<cTeam>& team : teams)
        ini.writeString("TEAMS", std::to_string(++number),
                        joinFields({typeNames.houseName(team->house->index), typeNames.teamActionName(team->action),
                                    typeNames.movementName(team->movement), std::to_string(team->minUnits),
                                    std::to_string(team->maxUnits)}));

    // One counter runs across structures and units of every house, so no ID key repeats in either
    // section.
    int counter = 0;
    for (int index = 0; index < kHouseCount; ++index) {
        const cHouse* house = gAppState->getHouse(index);
        const std::string houseName = typeNames.houseName(index);
        for (const auto& [type, structure] : house->structures) {
            const std::string typeName = typeNames.structureTypeName(type);
            // "GEN0" would read back in the long form and lose the structure,
            // so a GEN type on cell 0 is written in the long form itself.
            if ((type == 0 || type == 1 || type == 14) && structure->position != 0)
                ini.writeString("STRUCTURES", "GEN" + std::to_string(structure->position),
                                joinFields({houseName, typeName}));
            else
                ini.writeString("STRUCTURES", idKey(counter++),
                                joinFields({houseName, typeName, std::to_string(structure->health),
                                            std::to_string(structure->position)}));
        }
        for (const auto& [type, unit] : house->units)
            ini.writeString("UNITS", idKey(counter++),
                            joinFields({houseName, typeNames.unitTypeName(type), std::to_string(unit->health),
                                        std::to_string(unit->position), std::to_string(unit->bodyOrientation[2]),
                                        typeNames.actionName(unit->action)}));
    }

    number = 0;
    // Reinforcements are numbered from 1 again. A repeating one gets "+" after its time, which
    // readReinforcements turns back into repeat.
    for (const cReinforcement& entry : reinforcements)
        ini.writeString("REINFORCEMENTS", std::to_string(++number),
                        joinFields({typeNames.houseName(entry.house), typeNames.unitTypeName(entry.unitType),
                                    getLocationName(entry.location),
                                    std::to_string(entry.time) + (entry.repeat ? "+" : "")}));
}
