#include "edit/cScenarioState.h"

#include <algorithm>

#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <map>
#include <set>
#include <unordered_map>

namespace {

// Calls visit(object) for every unit and structure of the scenario.
template <typename Visit>
void forEachObject(const cScenario& scenario, Visit&& visit) {
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = scenario.house(index);
        for (const auto& entry : house.units)
            visit(*entry.second);
        for (const auto& entry : house.structures)
            visit(*entry.second);
    }
}

template <typename Part>
std::shared_ptr<const Part> shared(Part&& made, const std::shared_ptr<const Part>* before) {
    if (before && *before && **before == made)
        return *before;
    return std::make_shared<const Part>(std::move(made));
}

template <typename Part>
bool samePart(const std::shared_ptr<const Part>& a, const std::shared_ptr<const Part>& b) {
    return a == b || (a && b && *a == *b);
}

cScenarioState::Settings settingsOf(const cScenario& s) {
    return {s.seed,        s.mapScale,  s.tacticalPos,    s.timeOut,      s.cursorPos,
            s.loseFlags,   s.winFlags,  s.fieldList,      s.bloomList,    s.specialList,
            s.losePicture, s.briefPicture, s.winPicture, s.reinforcements, s.teams,
            s.choam};
}

void applySettings(const cScenarioState::Settings& from, cScenario& s) {
    s.seed = from.seed;
    s.mapScale = from.mapScale;
    s.tacticalPos = from.tacticalPos;
    s.timeOut = from.timeOut;
    s.cursorPos = from.cursorPos;
    s.loseFlags = from.loseFlags;
    s.winFlags = from.winFlags;
    s.fieldList = from.fieldList;
    s.bloomList = from.bloomList;
    s.specialList = from.specialList;
    s.losePicture = from.losePicture;
    s.briefPicture = from.briefPicture;
    s.winPicture = from.winPicture;
    s.reinforcements = from.reinforcements;
    s.teams = from.teams;
    s.choam = from.choam;
}

cScenarioState::House houseOf(const cHouse& house) {
    cScenarioState::House made{house.credits, house.quota, house.maxUnit, house.brain, {}, {}};
    made.units.reserve(house.units.size());
    for (const auto& [type, unit] : house.units)
        made.units.push_back(
            {unit->id, type, unit->health, unit->position, unit->action, unit->bodyOrientation, unit->turretOrientation});
    made.structures.reserve(house.structures.size());
    for (const auto& [type, structure] : house.structures)
        made.structures.push_back(
            {structure->id, type, structure->health, structure->position, structure->frame});
    return made;
}

void setFields(cUnit& unit, const cScenarioState::Unit& record) {
    unit.id = record.id;
    unit.health = record.health;
    unit.action = record.action;
    unit.bodyOrientation = record.body;
    unit.turretOrientation = record.turret;
}

void setFields(cStructure& structure, const cScenarioState::Structure& record) {
    structure.id = record.id;
    structure.health = record.health;
    structure.frame = record.frame;
}

void add(cHouse& house, const cScenarioState::Unit& record) {
    if (cUnit* unit = house.addUnit(record.type, record.health, record.position, record.body[2], record.action))
        setFields(*unit, record);
}

void add(cHouse& house, const cScenarioState::Structure& record) {
    if (cStructure* structure = house.addStructure(record.type, record.health, record.position))
        setFields(*structure, record);
}

// A unit leaves its cell as it goes; a structure's cells are cleared first.
void discard(cUnit&) {}

void discard(cStructure& structure) { structure.unplace(); }

// Per type, the objects that still match the records in order are kept; from
// the first difference on, the objects go and the records are made anew.
template <typename Object, typename Record>
void restoreObjects(cHouse& house, std::multimap<uint16_t, std::unique_ptr<Object>>& objects,
                    const std::vector<Record>& records) {
    std::map<uint16_t, std::vector<const Record*>> wanted;
    for (const Record& record : records)
        wanted[record.type].push_back(&record);
    std::set<uint16_t> types;
    for (const auto& entry : objects)
        types.insert(entry.first);
    for (const auto& entry : wanted)
        types.insert(entry.first);
    for (const uint16_t type : types) {
        const std::vector<const Record*>& list = wanted[type];
        auto [at, end] = objects.equal_range(type);
        size_t kept = 0;
        for (; at != end && kept < list.size() && at->second->position == list[kept]->position; ++at, ++kept)
            setFields(*at->second, *list[kept]);
        while (at != end) {
            discard(*at->second);
            at = objects.erase(at);
        }
        for (; kept < list.size(); ++kept)
            add(house, *list[kept]);
    }
}

// An entry's key and line are not part of its value, but a change of key is
// a change of what saving writes (the checker's mend of a reinforcement key).
template <typename Entry>
bool sameEntries(const std::vector<Entry>& a, const std::vector<Entry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Entry& x, const Entry& y) {
        return x == y && x.key == y.key && x.sourceLine == y.sourceLine;
    });
}

} // namespace

bool cScenarioState::Settings::operator==(const Settings& o) const {
    return seed == o.seed && mapScale == o.mapScale && tacticalPos == o.tacticalPos && timeOut == o.timeOut &&
           cursorPos == o.cursorPos && loseFlags == o.loseFlags && winFlags == o.winFlags &&
           fieldList == o.fieldList && bloomList == o.bloomList && specialList == o.specialList &&
           losePicture == o.losePicture && briefPicture == o.briefPicture && winPicture == o.winPicture &&
           sameEntries(reinforcements, o.reinforcements) && sameEntries(teams, o.teams) && choam == o.choam;
}

bool cScenarioState::Unit::operator==(const Unit& o) const {
    return id == o.id && type == o.type && health == o.health && position == o.position && action == o.action &&
           body == o.body && turret == o.turret;
}

bool cScenarioState::Structure::operator==(const Structure& o) const {
    return id == o.id && type == o.type && health == o.health && position == o.position && frame == o.frame;
}

bool cScenarioState::House::operator==(const House& o) const {
    return credits == o.credits && quota == o.quota && maxUnit == o.maxUnit && brain == o.brain &&
           units == o.units && structures == o.structures;
}

cScenarioState cScenarioState::capture(const cScenario& scenario, const cScenarioState* previous) {
    cScenarioState state;
    state.mSettings = shared(settingsOf(scenario), previous ? &previous->mSettings : nullptr);
    for (int index = 0; index < cScenario::houseCount; ++index)
        state.mHouses[index] = shared(houseOf(scenario.house(index)), previous ? &previous->mHouses[index] : nullptr);

    const cMapGrid& grid = scenario.grid();
    for (int row = 0; row < rows; ++row) {
        Row cells;
        for (int column = 0; column < rowCells; ++column) {
            const cMapCell& cell = grid[static_cast<uint16_t>(row * rowCells + column)];
            cells[column] = {cell.tile, cell.overlayTile, cell.occupant ? cell.occupant->id : noObjectId};
        }
        state.mRows[row] = shared(std::move(cells), previous ? &previous->mRows[row] : nullptr);
    }
    return state;
}

void cScenarioState::restore(cScenario& scenario) const {
    applySettings(*mSettings, scenario);
    for (int index = 0; index < cScenario::houseCount; ++index) {
        cHouse& house = scenario.house(index);
        const House& record = *mHouses[index];
        house.credits = record.credits;
        house.quota = record.quota;
        house.maxUnit = record.maxUnit;
        house.brain = record.brain;
        restoreObjects(house, house.units, record.units);
        restoreObjects(house, house.structures, record.structures);
    }

    // The objects' own placing has touched cells; the grid is set to exactly
    // what it held.
    std::unordered_map<cObjectId, cObject*> objects;
    forEachObject(scenario, [&](const cObject& object) {
        objects.emplace(object.id, const_cast<cObject*>(&object));
        scenario.keepIdsAbove(object.id);
    });
    cMapGrid& grid = scenario.grid();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < rowCells; ++column) {
            const Cell& from = (*mRows[row])[column];
            cMapCell& cell = grid[static_cast<uint16_t>(row * rowCells + column)];
            cell.tile = from.tile;
            cell.overlayTile = from.overlay;
            const auto found = from.occupant == noObjectId ? objects.end() : objects.find(from.occupant);
            cell.occupant = found != objects.end() ? found->second : nullptr;
        }
    }
}

bool cScenarioState::operator==(const cScenarioState& other) const {
    if (!samePart(mSettings, other.mSettings))
        return false;
    for (int index = 0; index < cScenario::houseCount; ++index)
        if (!samePart(mHouses[index], other.mHouses[index]))
            return false;
    for (int row = 0; row < rows; ++row)
        if (!samePart(mRows[row], other.mRows[row]))
            return false;
    return true;
}

size_t cScenarioState::bytesBeyond(const cScenarioState* previous) const {
    size_t bytes = sizeof(cScenarioState);
    if (!previous || previous->mSettings != mSettings)
        bytes += sizeof(Settings) + mSettings->reinforcements.size() * sizeof(cReinforcement) +
                 mSettings->teams.size() * sizeof(cTeam) + mSettings->choam.size() * sizeof(cChoamEntry);
    for (int index = 0; index < cScenario::houseCount; ++index)
        if (!previous || previous->mHouses[index] != mHouses[index])
            bytes += sizeof(House) + mHouses[index]->units.size() * sizeof(Unit) +
                     mHouses[index]->structures.size() * sizeof(Structure);
    for (int row = 0; row < rows; ++row)
        if (!previous || previous->mRows[row] != mRows[row])
            bytes += sizeof(Row);
    return bytes;
}
