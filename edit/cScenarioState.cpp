/*
 * Captures a scenario as a snapshot and restores it, sharing unchanged parts between successive
 * snapshots. The settings, each house and each map row are held behind shared pointers to const
 * data; capturing with a previous state reuses its pointer whenever the new part compares equal,
 * so later a pointer comparison tells whether a part changed. Each house keeps its units and
 * structures as runs of records grouped by type, at most runLength records per run. Restoring
 * against the state the scenario holds now skips parts whose pointers agree, keeps the objects
 * that still match, remakes the others and then rewrites the touched map rows, linking occupants
 * again by id.
 */
#include "edit/cScenarioState.h"

#include <algorithm>

#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <algorithm>
#include <bitset>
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

// When the earlier part equals the new one, the earlier pointer is returned, so equal parts of
// consecutive states are one object and pointer comparison stands for equality; otherwise the new
// part is moved into a fresh allocation.
template <typename Part>
std::shared_ptr<const Part> shared(Part&& made, const std::shared_ptr<const Part>* before) {
    if (before && *before && **before == made)
        return *before;
    return std::make_shared<const Part>(std::move(made));
}

template <typename Part>
bool samePart(const std::shared_ptr<const Part>& a, const std::shared_ptr<const Part>& b) {
    // Distinct pointers still compare by value, two null pointers count as equal, and one null
    // against a non-null pointer does not.
    return a == b || (a && b && *a == *b);
}

cScenarioState::Settings settingsOf(const cScenario& s) {
    return {s.seed,        s.mapScale,  s.tacticalPos,    s.timeOut,      s.cursorPos,
            s.loseFlags,   s.winFlags,  s.fieldList,      s.bloomList,    s.specialList,
            s.losePicture, s.briefPicture, s.winPicture, s.reinforcements, s.teams,
            s.choam};
}

// Copies back every field settingsOf takes; a field added to one but not the other would be
// captured without being restored, or the reverse.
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

// The position stored here is what restoreObjects compares to decide whether an existing object
// still matches its record.
cScenarioState::Unit recordOf(uint16_t type, const cUnit& unit) {
    return {unit.id, type, unit.health, unit.position, unit.action, unit.bodyOrientation, unit.turretOrientation};
}

cScenarioState::Structure recordOf(uint16_t type, const cStructure& structure) {
    return {structure.id, type, structure.health, structure.position, structure.frame};
}

template <typename Object> using Objects = std::multimap<uint16_t, std::unique_ptr<Object>>;
template <typename Record> using Runs = cScenarioState::Runs<Record>;

// Each run is shared with the run of the same type and rank in `previous`
// when they are equal, so runs after a changed one are shared too.
template <typename Record, typename Object>
Runs<Record> runsOf(const Objects<Object>& objects, const Runs<Record>* previous) {
    Runs<Record> runs;
    // `before` walks the previous runs in step with this one; both lists are in type order,
    // because the multimap iterates by key and the previous runs were built the same way.
    size_t before = 0;
    for (auto at = objects.begin(); at != objects.end();) {
        const uint16_t type = at->first;
        // Steps over previous runs of lower types that no longer occur, so `before` lands on the
        // first previous run of this type, if there is one.
        while (previous && before < previous->size() && (*previous)[before]->front().type < type)
            ++before;
        const auto end = objects.upper_bound(type);
        while (at != end) {
            cScenarioState::Run<Record> run;
            run.reserve(cScenarioState::runLength);
            // A type's objects are split into runs of at most runLength records: a type with 2 *
            // runLength + 1 objects gives two full runs and one run of a single record.
            for (; at != end && run.size() < cScenarioState::runLength; ++at)
                run.push_back(recordOf(type, *at->second));
            // The only candidate is the previous run at the same rank within the type; a record
            // added or removed early in a type shifts every later run of that type, so they stop
            // matching.
            const bool sameType = previous && before < previous->size() && (*previous)[before]->front().type == type;
            runs.push_back(shared(std::move(run), sameType ? &(*previous)[before] : nullptr));
            // The bool adds one only when a previous run of this type was used, so ranks keep
            // pairing up within the type.
            before += sameType;
        }
    }
    return runs;
}

// The previous house's runs are passed even when the house itself differs, so the runs that did
// not change stay shared.
cScenarioState::House houseOf(const cHouse& house, const cScenarioState::House* previous) {
    return {house.credits,
            house.quota,
            house.maxUnit,
            house.brain,
            runsOf(house.units, previous ? &previous->units : nullptr),
            runsOf(house.structures, previous ? &previous->structures : nullptr)};
}

template <typename Record> bool sameRuns(const Runs<Record>& a, const Runs<Record>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (!samePart(a[k], b[k]))
            return false;
    return true;
}

// What restoring objects changed beyond the rows in which two states differ:
// the rows objects left or came onto, the objects that went (their
// addresses, which cells may still hold but must not be followed) and those
// made anew.
struct Touched {
    std::bitset<cScenarioState::rows> rows;
    std::vector<const cObject*> gone;
    std::vector<cObject*> made;
};

// Positions at cellCount or above lie off the grid and mark nothing; the range of rows is clamped
// to the grid, so a position in row 0 with above 1 and below 2 marks rows 0 to 2.
void touchRows(Touched& touched, uint16_t position, int above, int below) {
    if (position >= cScenario::cellCount)
        return;
    const int row = position / cScenarioState::rowCells;
    for (int k = std::max(0, row - above); k <= std::min(cScenarioState::rows - 1, row + below); ++k)
        touched.rows.set(static_cast<size_t>(k));
}

// A unit changes its own row; a structure its layout (up to three rows) and,
// for a wall, the walls joined to it on the rows above and below.
void touchRows(Touched& touched, const cUnit& unit) { touchRows(touched, unit.position, 0, 0); }
// A structure in row 10 marks rows 9 through 12.
void touchRows(Touched& touched, const cStructure& structure) { touchRows(touched, structure.position, 1, 2); }

// The position and type are left alone: restoreObjects only keeps an object whose position already
// matches, and add places new objects at the recorded position.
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

cUnit* add(cHouse& house, const cScenarioState::Unit& record) {
    // addUnit receives only one element of the body orientation; setFields then copies the
    // recorded id, health, action and both full orientations over what addUnit set. A null result
    // means no unit was made, and the record is skipped.
    cUnit* unit = house.addUnit(record.type, record.health, record.position, record.body[2], record.action);
    if (unit)
        setFields(*unit, record);
    return unit;
}

cStructure* add(cHouse& house, const cScenarioState::Structure& record) {
    cStructure* structure = house.addStructure(record.type, record.health, record.position);
    if (structure)
        setFields(*structure, record);
    return structure;
}

// A unit leaves its cell as it goes; a structure's cells are cleared first.
void discard(cUnit&) {}

// Clearing the structure's cells before it is erased means no cell keeps the structure once it is
// gone.
void discard(cStructure& structure) { structure.unplace(); }

// The types that have runs in `runs` or objects in `objects`.
template <typename Record, typename Object>
std::set<uint16_t> typesIn(const Runs<Record>& runs, const Objects<Object>& objects) {
    std::set<uint16_t> types;
    for (const auto& run : runs)
        types.insert(run->front().type);
    // Jumping by upper_bound visits each type once instead of every object.
    for (auto at = objects.begin(); at != objects.end(); at = objects.upper_bound(at->first))
        types.insert(at->first);
    return types;
}

// The runs of `type` in `runs` (sorted by type).
template <typename Record>
std::vector<const cScenarioState::Run<Record>*> runsOfType(const Runs<Record>& runs, uint16_t type) {
    std::vector<const cScenarioState::Run<Record>*> found;
    for (const auto& run : runs)
        if (run->front().type == type)
            found.push_back(run.get());
    return found;
}

// Makes the house's objects of one kind those of `wanted`. `held` are the
// records the house holds now, when known: the runs both share are left
// alone. Per type, the objects that still match the records in order are
// kept; from the first difference on, the objects go and the records are
// made anew, which `touched` notes.
template <typename Object, typename Record>
void restoreObjects(cScenario& scenario, cHouse& house, Objects<Object>& objects, const Runs<Record>& wanted,
                    const Runs<Record>* held, Touched& touched) {
    for (const uint16_t type : typesIn(wanted, objects)) {
        const auto wantedRuns = runsOfType(wanted, type);
        // Without held records heldRuns is empty, so no run counts as shared and every object of
        // the type is compared with the records one by one.
        const auto heldRuns = held ? runsOfType(*held, type) : decltype(wantedRuns){};
        // The same run pointers mean the house already holds exactly these records for the type,
        // so its objects are not touched.
        if (held && wantedRuns == heldRuns)
            continue;
        size_t sharedRuns = 0;
        size_t sharedRecords = 0;
        // Counts the leading runs that both sides share by pointer; the objects they stand for are
        // already right.
        for (; sharedRuns < std::min(wantedRuns.size(), heldRuns.size()) &&
               wantedRuns[sharedRuns] == heldRuns[sharedRuns];
             ++sharedRuns)
            sharedRecords += wantedRuns[sharedRuns]->size();
        auto [at, end] = objects.equal_range(type);
        // Steps past those objects; this relies on the multimap giving a type's objects in the
        // same order the runs were built from.
        for (; sharedRecords > 0 && at != end; --sharedRecords)
            ++at;
        std::vector<const Record*> list;
        for (size_t k = sharedRuns; k < wantedRuns.size(); ++k)
            for (const Record& record : *wantedRuns[k])
                list.push_back(&record);
        size_t kept = 0;
        // Objects matching in position only have their other fields set, so they keep their
        // addresses and the cells that point at them stay valid.
        for (; at != end && kept < list.size() && at->second->position == list[kept]->position; ++at, ++kept)
            setFields(*at->second, *list[kept]);
        // From the first mismatch on, every remaining object of the type is removed, and its rows
        // and address are noted so that writeRows rewrites those rows and does not follow the
        // address.
        while (at != end) {
            touchRows(touched, *at->second);
            touched.gone.push_back(at->second.get());
            discard(*at->second);
            at = objects.erase(at);
        }
        for (; kept < list.size(); ++kept) {
            // The recorded id goes to keepIdsAbove before the object is made, and setFields then
            // gives the new object that recorded id.
            scenario.keepIdsAbove(list[kept]->id);
            if (Object* made = add(house, *list[kept])) {
                touchRows(touched, *made);
                touched.made.push_back(made);
            }
        }
    }
}

// The list of runs and the runs `previous` does not hold.
template <typename Record> size_t runBytesBeyond(const Runs<Record>& runs, const Runs<Record>* previous) {
    // Counts the vector of run pointers plus every run that `previous` does not hold by pointer,
    // using capacities, so space reserved for runLength records counts even when a run is short.
    size_t bytes = runs.capacity() * sizeof(runs.front());
    for (const auto& run : runs)
        if (!previous || std::find(previous->begin(), previous->end(), run) == previous->end())
            bytes += run->capacity() * sizeof(Record);
    return bytes;
}

// The object with the id `id` that the cell should hold. The cell's own
// occupant serves while it is not one that went; objects made anew come
// next; the whole scenario is searched only when neither serves (stacked
// objects that changed order).
class cOccupantFinder {
public:
    cOccupantFinder(const cScenario& scenario, const Touched& touched) : mScenario(scenario), mTouched(touched) {}

    cObject* find(const cMapCell& cell, cObjectId id) {
        if (id == noObjectId)
            return nullptr;
        const auto& gone = mTouched.gone;
        // The occupant is checked against the gone list before it is dereferenced, because the
        // pointer may still name an object that was erased.
        if (cell.occupant && std::find(gone.begin(), gone.end(), cell.occupant) == gone.end() &&
            cell.occupant->id == id)
            return cell.occupant;
        for (cObject* made : mTouched.made)
            if (made->id == id)
                return made;
        // The index of every object is built only on the first miss and reused for the rest of the
        // call; since writeRows runs after all objects were removed or made, it holds only live
        // objects.
        if (mAll.empty())
            forEachObject(mScenario,
                          [&](const cObject& object) { mAll.emplace(object.id, const_cast<cObject*>(&object)); });
        const auto found = mAll.find(id);
        // An id that no object has leaves the cell empty.
        return found != mAll.end() ? found->second : nullptr;
    }

private:
    const cScenario& mScenario;
    const Touched& mTouched;
    std::unordered_map<cObjectId, cObject*> mAll;
};

// The objects' own placing has touched cells; the touched rows are set to
// exactly what they held.
void writeRows(cScenario& scenario,
               const std::array<std::shared_ptr<const cScenarioState::Row>, cScenarioState::rows>& rows,
               const Touched& touched) {
    cOccupantFinder occupants(scenario, touched);
    cMapGrid& grid = scenario.grid();
    for (int row = 0; row < cScenarioState::rows; ++row) {
        if (!touched.rows.test(static_cast<size_t>(row)))
            continue;
        for (int column = 0; column < cScenarioState::rowCells; ++column) {
            // Tile, overlay and occupant all come from the record, overwriting whatever the
            // placing of objects left in these rows.
            const cScenarioState::Cell& from = (*rows[row])[column];
            cMapCell& cell = grid[static_cast<uint16_t>(row * cScenarioState::rowCells + column)];
            cell.tile = from.tile;
            cell.overlayTile = from.overlay;
            cell.occupant = occupants.find(cell, from.occupant);
        }
    }
}

// An entry's key and line are not part of its value, but a change of key is
// a change of what saving writes (the checker's mend of a reinforcement key).
template <typename Entry>
bool sameEntries(const std::vector<Entry>& a, const std::vector<Entry>& b) {
    // The four-iterator form of std::equal also returns false when the lengths differ.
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
           sameRuns(units, o.units) && sameRuns(structures, o.structures);
}

cScenarioState cScenarioState::capture(const cScenario& scenario, const cScenarioState* previous) {
    cScenarioState state;
    state.mSettings = shared(settingsOf(scenario), previous ? &previous->mSettings : nullptr);
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const std::shared_ptr<const House>* before = previous ? &previous->mHouses[index] : nullptr;
        // The previous house is passed even when the shared pointer cannot be kept, so unchanged
        // runs inside it are still shared.
        state.mHouses[index] = shared(houseOf(scenario.house(index), before ? before->get() : nullptr), before);
    }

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

cScenarioState cScenarioState::withSettingsOf(const cScenario& scenario) const {
    // The copy shares every pointer of this state; only the settings are captured again, and they
    // too stay shared if unchanged.
    cScenarioState state = *this;
    state.mSettings = shared(settingsOf(scenario), &mSettings);
    return state;
}

void cScenarioState::restore(cScenario& scenario) const { restoreParts(scenario, nullptr); }

void cScenarioState::restore(cScenario& scenario, const cScenarioState& from) const { restoreParts(scenario, &from); }

void cScenarioState::restoreParts(cScenario& scenario, const cScenarioState* from) const {
    // Settings compare by pointer here; an equal part behind a different pointer is applied again,
    // which writes the same values.
    if (!from || from->mSettings != mSettings)
        applySettings(*mSettings, scenario);
    Touched touched;
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const House* held = from ? from->mHouses[index].get() : nullptr;
        // An unchanged house pointer means the scenario already holds this house. Without `from`,
        // held is null and never matches, so every house is restored in full.
        if (held == mHouses[index].get())
            continue;
        cHouse& house = scenario.house(index);
        const House& record = *mHouses[index];
        house.credits = record.credits;
        house.quota = record.quota;
        house.maxUnit = record.maxUnit;
        house.brain = record.brain;
        restoreObjects(scenario, house, house.units, record.units, held ? &held->units : nullptr, touched);
        restoreObjects(scenario, house, house.structures, record.structures, held ? &held->structures : nullptr,
                       touched);
    }
    // Rows whose pointer differs are added to those the objects touched; without `from` every row
    // is rewritten.
    for (int row = 0; row < rows; ++row)
        if (!from || from->mRows[row] != mRows[row])
            touched.rows.set(static_cast<size_t>(row));
    // On a full restore every remaining object's id goes to keepIdsAbove as well, since kept
    // objects were not made anew and did not pass through restoreObjects' call.
    if (!from)
        forEachObject(scenario, [&](const cObject& object) { scenario.keepIdsAbove(object.id); });
    // The rows are written last, after every house's objects are removed and made, so occupant ids
    // resolve to the restored objects.
    writeRows(scenario, mRows, touched);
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
    // Only parts not shared with `previous` are counted; the settings' vectors count by size and
    // not capacity, unlike the runs.
    size_t bytes = sizeof(cScenarioState);
    if (!previous || previous->mSettings != mSettings)
        bytes += sizeof(Settings) + mSettings->reinforcements.size() * sizeof(cReinforcement) +
                 mSettings->teams.size() * sizeof(cTeam) + mSettings->choam.size() * sizeof(cChoamEntry);
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const House* before = previous ? previous->mHouses[index].get() : nullptr;
        if (before != mHouses[index].get())
            bytes += sizeof(House) + runBytesBeyond(mHouses[index]->units, before ? &before->units : nullptr) +
                     runBytesBeyond(mHouses[index]->structures, before ? &before->structures : nullptr);
    }
    for (int row = 0; row < rows; ++row)
        if (!previous || previous->mRows[row] != mRows[row])
            bytes += sizeof(Row);
    return bytes;
}
