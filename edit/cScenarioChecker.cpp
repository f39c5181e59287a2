/*
 * Checks a scenario against the target engine's limits and returns a list of problems, some
 * carrying an edit that mends them. check runs each rule in a fixed order and every rule appends
 * to the same list. Rules about the file as written (keys, raw values, team lines, the MaxUnits
 * key) read mSource when there is one; without it they either skip or judge what the document
 * holds. mTarget gives the engine and the mission, which decide many severities, and mNames turns
 * indices into section and type names.
 */
#include "edit/cScenarioChecker.h"

#include "edit/cCellClaims.h"
#include "edit/cScenarioCounts.h"
#include "edit/cMoveInsidePlayArea.h"
#include "formats/PakFile.h"
#include "io/cScenarioText.h"
#include "game/cGameNames.h"
#include "game/cScenarioFileName.h"
#include "game/cStructureType.h"
#include "io/cScenarioIniValues.h"
#include "model/cGameContext.h"
#include "model/cHouse.h"
#include "model/cMapList.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace {

using Severity = cProblem::Severity;

constexpr size_t kTeamSlots = 16;
// The longest Field, Bloom or Special text the game reads; checkMapLists reports anything longer
// as an error.
constexpr size_t kListBuffer = 126;
// A team line's fifth field ends at a comma for the engines that need one.
constexpr size_t kTeamCommasNeeded = 5;
const char* const kTeams = "TEAMS";
// The misspelled key. checkMaxUnitKeys looks it up, and toldByOwnRule compares load warnings with
// it without regard to case.
const char* const kMaxUnitsTypo = "MaxUnits";

// Visits houses by index, each house's structures before its units. Every rule that depends on
// order (which object is "first" or "latest") follows this order.
template <typename Visit>
void forEachObject(const cScenario& scenario, Visit&& visit) {
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = scenario.house(index);
        for (const auto& entry : house.structures)
            visit(static_cast<const cObject&>(*entry.second));
        for (const auto& entry : house.units)
            visit(static_cast<const cObject&>(*entry.second));
    }
}

// A given object supplies both the id and the cell; problems about the whole scenario carry
// neither.
cProblem problem(Severity severity, const char* rule, const std::string& message, const cObject* object = nullptr) {
    cProblem p;
    p.severity = severity;
    p.rule = rule;
    p.message = message;
    p.object = object ? object->id : noObjectId;
    if (object)
        p.cell = object->position;
    return p;
}

// Accepts anything that reads as a signed or an unsigned 16-bit number, from -32768 to 65535.
bool fits16Bits(long value) { return value >= -32768 && value <= 65535; }

// The latest units of the pool, as many as it holds too many.
std::shared_ptr<const cEdit> removeSurplusUnits(const cScenario& scenario, cScenarioCounts::Pool pool, size_t surplus) {
    std::vector<cObjectId> ids;
    forEachObject(scenario, [&](const cObject& object) {
        if (object.isUnit() && cScenarioCounts::poolOf(object.typeIndex) == pool)
            ids.push_back(object.id);
    });
    // With no unit of the pool to remove, the problem gets no fix.
    if (ids.empty())
        return nullptr;
    // Keeps the last surplus ids for deletion: with 5 ids and a surplus of 2 the first 3 are
    // erased. A surplus above the count erases none, so every unit of the pool is deleted.
    ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(std::min(surplus, ids.size())));
    return std::make_shared<const cEdit>(cDeleteObjects{ids});
}

// The reinforcement takes the lowest slot no other one's key names; saving
// writes it under that key.
std::shared_ptr<const cEdit> rekeyReinforcement(const cScenario& scenario, size_t index) {
    // Keys are read with atoi, so a non-numeric key counts as slot 0. The reinforcement being
    // rekeyed is left out of the used set.
    std::set<int> used;
    for (size_t other = 0; other < scenario.reinforcements.size(); ++other)
        if (other != index && !scenario.reinforcements[other].key.empty())
            used.insert(std::atoi(scenario.reinforcements[other].key.c_str()));
    for (int slot = 0; slot < cReinforcement::slots; ++slot)
        if (!used.count(slot)) {
            cSetReinforcements edit{scenario.reinforcements};
            edit.entries[index].key = std::to_string(slot);
            edit.entries[index].sourceLine = 0;
            return std::make_shared<const cEdit>(edit);
        }
    // Every slot is already named, so there is no fix.
    return nullptr;
}

std::string missionText(int mission) { return "mission " + std::to_string(mission); }

} // namespace

// The rules run in this order and all append to one list, which sets the order of the problems.
// Only checkNames reads loadWarnings.
std::vector<cProblem> cScenarioChecker::check(const cScenario& scenario,
                                              const std::vector<cLoadWarning>& loadWarnings) const {
    std::vector<cProblem> problems;
    checkUnitSlots(scenario, problems);
    checkStructureSlots(scenario, problems);
    checkLists(scenario, problems);
    checkPlayArea(scenario, problems);
    checkOverlap(scenario, problems);
    checkMapLists(scenario, problems);
    checkValues(scenario, problems);
    checkHumanHouse(scenario, problems);
    checkTeamLines(scenario, problems);
    checkMaxUnitKeys(scenario, problems);
    checkNames(loadWarnings, problems);
    return problems;
}

std::string cScenarioChecker::keyOf(const cObject& object) const {
    // Without source text, or for an object with no line in it, the key is empty.
    const cScenarioText::ObjectLine* line = mSource ? mSource->lineOf(object.id) : nullptr;
    return line ? line->key : std::string();
}

std::string cScenarioChecker::objectName(const cObject& object) const {
    const std::string key = keyOf(object);
    const std::string type =
        object.isUnit() ? mNames.unitTypeName(object.typeIndex) : mNames.structureTypeName(object.typeIndex);
    // Reads as house, type and cell, then the key in parentheses when the object has one.
    return mNames.houseName(object.owner->index) + " " + type + " at cell " + std::to_string(object.position) +
           (key.empty() ? std::string() : " (" + key + ")");
}

// Every unit and every reinforcement (made when the scenario loads) takes a
// slot of its pool.
void cScenarioChecker::checkUnitSlots(const cScenario& scenario, std::vector<cProblem>& problems) const {
    const cScenarioCounts counts(scenario);
    for (size_t index = 0; index < cScenarioCounts::poolCount; ++index) {
        const auto pool = static_cast<cScenarioCounts::Pool>(index);
        const size_t count = counts.used(pool);
        const size_t slots = cScenarioCounts::slots(pool);
        if (count <= slots)
            continue;
        cProblem found = problem(Severity::Error, "unit-slots",
                                 std::to_string(count) + " " + cScenarioCounts::poolName(pool) +
                                     " (units and reinforcements); the game holds " + std::to_string(slots) +
                                     " and drops the rest");
        // Only sandworms get a fix. With 5 used and 3 slots, removeSurplusUnits deletes the last 2
        // sandworm units visited.
        if (pool == cScenarioCounts::Pool::Sandworm)
            found.fix = removeSurplusUnits(scenario, pool, count - slots);
        problems.push_back(found);
    }
}

void cScenarioChecker::checkStructureSlots(const cScenario& scenario, std::vector<cProblem>& problems) const {
    // Maps each slot number to the first structure found with it, so a later one with that slot is
    // reported and names the first.
    std::map<int, const cObject*> slots;
    forEachObject(scenario, [&](const cObject& object) {
        if (object.isUnit())
            return;
        const std::string key = keyOf(object);
        const int slot = cScenarioIniValues::idNumber(key);
        // Structures whose key gives a negative slot are not checked.
        if (slot < 0)
            return;
        if (slot >= cScenarioIniValues::structureSlots)
            problems.push_back(problem(Severity::Error, "structure-slot",
                                       objectName(object) + " has the key " + key +
                                           "; the game's structure slots are 0-78, so it is not placed",
                                       &object));
        else if (!slots.emplace(slot, &object).second)
            problems.push_back(problem(Severity::Error, "structure-slot",
                                       objectName(object) + " has the key " + key + " of " +
                                           objectName(*slots[slot]) + "; the game drops one of them",
                                       &object));
    });
}

void cScenarioChecker::checkLists(const cScenario& scenario, std::vector<cProblem>& problems) const {
    if (scenario.teams.size() > kTeamSlots)
        problems.push_back(problem(Severity::Error, "team-count",
                                   std::to_string(scenario.teams.size()) +
                                       " teams; the game keeps 16 and drops the rest"));
    // Slots already taken by earlier reinforcements; taking one again is a warning, not an error.
    std::set<int> keys;
    for (size_t index = 0; index < scenario.reinforcements.size(); ++index) {
        const cReinforcement& reinforcement = scenario.reinforcements[index];
        if (reinforcement.key.empty())
            continue;
        // atoi makes a non-numeric key slot 0.
        const int slot = std::atoi(reinforcement.key.c_str());
        // An out-of-range slot gets rekeyReinforcement's fix and is not added to keys.
        if (slot < 0 || slot >= cReinforcement::slots) {
            cProblem found = problem(Severity::Error, "reinforcement-key",
                                     "reinforcement " + reinforcement.key +
                                         ": the game keeps reinforcements in slots 0-15 and writes past them");
            found.fix = rekeyReinforcement(scenario, index);
            problems.push_back(found);
        } else if (!keys.insert(slot).second)
            problems.push_back(problem(Severity::Warning, "reinforcement-key",
                                       "reinforcement " + reinforcement.key + " takes slot " + std::to_string(slot) +
                                           " as an earlier one does; the game puts the later one in that slot in place of the earlier"));
    }
    // Counts every reinforcement, keyed or not.
    if (scenario.reinforcements.size() > static_cast<size_t>(cReinforcement::slots))
        problems.push_back(problem(Severity::Error, "reinforcement-key",
                                   std::to_string(scenario.reinforcements.size()) +
                                       " reinforcements; the game keeps 16"));
}

void cScenarioChecker::checkPlayArea(const cScenario& scenario, std::vector<cProblem>& problems) const {
    // The play area is asked for only at map scales 0 to 2; at any other scale the whole rule is
    // passed over.
    if (scenario.mapScale < 0 || scenario.mapScale > 2)
        return;
    const cPlayArea area = scenario.game().playArea(scenario.mapScale);
    const std::string engine = mTarget.engine.name();
    // Built once and asked for each unit outside; a unit it finds no move for gets no fix.
    cMoveInsidePlayArea inside(scenario, area);
    forEachObject(scenario, [&](const cObject& object) {
        if (area.holds(object.position))
            return;
        const cStructure* structure = object.isStructure() ? static_cast<const cStructure*>(&object) : nullptr;
        // Severity follows the object: a slab or wall outside is an error, another structure a
        // warning, and a unit is decided by unitOutside.
        if (structure && (structure->isSlab() || structure->isWall()))
            problems.push_back(problem(Severity::Error, "outside-play-area",
                                       objectName(object) + " lies outside the play area; " + engine +
                                           " does not place it",
                                       &object));
        else if (structure)
            problems.push_back(problem(Severity::Warning, "outside-play-area",
                                       objectName(object) + " lies outside the play area; " + engine + " places it",
                                       &object));
        else {
            cProblem found = unitOutside(object);
            if (std::optional<cMoveObjects> move = inside.moveFor(object))
                found.fix = std::make_shared<const cEdit>(*move);
            problems.push_back(found);
        }
    });
}

// The 1.0 unit loader has no position check; the v1.07 one drops a unit
// outside the play area from a mission counter on, which the engines built
// after it kept.
cProblem cScenarioChecker::unitOutside(const cObject& unit) const {
    const std::string engine = mTarget.engine.name();
    const std::string outside = objectName(unit) + " lies outside the play area; ";
    // The cases run from least to most known: behaviour not known, an engine that never drops, no
    // mission to judge by, a mission where the engine keeps the unit, and only then an error. With
    // dropping from mission 5 on and a target of mission 7 that the engine does not keep, the unit
    // is an error.
    const std::optional<int> firstDropping = mTarget.engine.firstMissionDroppingUnitsOutside();
    // Whether an engine's behaviour is known does not depend on the mission.
    if (!mTarget.engine.keepsUnitOutsidePlayArea(cScenarioFileName::firstMission).has_value())
        return problem(Severity::Warning, "outside-play-area",
                       outside + "what " + engine + " does with such a unit is not known", &unit);
    if (!firstDropping)
        return problem(Severity::Warning, "outside-play-area", outside + engine + " keeps it in every mission", &unit);
    const std::string rule = engine + " removes such units from " + missionText(*firstDropping) + " on";
    if (!mTarget.mission)
        return problem(Severity::Warning, "outside-play-area",
                       outside + rule + "; the file name tells no mission, so this depends on where it is played",
                       &unit);
    // Read without a test, relying on the check above that found the engine's behaviour known.
    if (*mTarget.engine.keepsUnitOutsidePlayArea(*mTarget.mission))
        return problem(Severity::Warning, "outside-play-area",
                       outside + engine + " keeps it at " + missionText(*mTarget.mission) + "; " + rule, &unit);
    return problem(Severity::Error, "outside-play-area",
                   outside + engine + " removes it at " + missionText(*mTarget.mission) + " (" + rule + ")", &unit);
}

// The game checks a structure's top-left cell only and drops the later object.
void cScenarioChecker::checkOverlap(const cScenario& scenario, std::vector<cProblem>& problems) const {
    // Units and structure cells claim in separate sets, so a unit on a structure's cell is not
    // reported here. Slabs claim nothing.
    cCellClaims units;
    cCellClaims structureCells;
    forEachObject(scenario, [&](const cObject& object) {
        if (object.isUnit()) {
            // Any result other than this object is taken as an earlier claimant of the cell.
            const cObject* first = units.claim(object.position, &object);
            if (first != &object)
                problems.push_back(problem(Severity::Error, "overlap",
                                           objectName(object) + " stands on the cell of " + objectName(*first) +
                                               "; the game drops one of them",
                                           &object));
            return;
        }
        if (object.isSlab())
            return;
        const auto* structure = static_cast<const cStructure*>(&object);
        cGameContext& game = scenario.game();
        const uint16_t layout = structure->type->layout;
        const uint16_t count = game.layoutTileCount(layout);
        for (uint16_t k = 0; k < count; ++k) {
            // Each layout tile is an offset added to the top-left cell. The first clashing tile
            // reports the structure once, and the loop then breaks.
            const int cell = object.position + game.layoutTile(layout, k);
            const cObject* first = structureCells.claim(cell, &object);
            if (first != &object) {
                cProblem overlap = problem(Severity::Error, "overlap",
                                           objectName(object) + " overlaps " + objectName(*first) +
                                               "; the game drops the later one",
                                           &object);
                // The fix deletes this object, the one visited after the first claimant.
                overlap.fix = std::make_shared<const cEdit>(cDeleteObjects{{object.id}});
                problems.push_back(overlap);
                break;
            }
        }
    });
}

void cScenarioChecker::checkMapLists(const cScenario& scenario, std::vector<cProblem>& problems) const {
    // The three lists are checked alike: by length and by entries that name no map cell.
    for (const auto& [key, list] : {std::pair<const char*, const std::string*>{"Field", &scenario.fieldList},
                                    {"Bloom", &scenario.bloomList},
                                    {"Special", &scenario.specialList}}) {
        if (list->size() > kListBuffer)
            problems.push_back(problem(Severity::Error, "list-length",
                                       std::string(key) + " is " + std::to_string(list->size()) +
                                           " characters long; the game reads 126 and corrupts memory past them"));
        for (const std::string& entry : cMapList::outOfMapEntries(*list))
            problems.push_back(problem(Severity::Warning, "list-cell",
                                       std::string(key) + " entry \"" + entry + "\" names no cell 0-4095"));
    }
}

// The document holds the low 16 bits; the source text says what was written.
void cScenarioChecker::checkValues(const cScenario& scenario, std::vector<cProblem>& problems) const {
    if (!mSource)
        return;
    const IniText& text = mSource->text;
    auto checkValue = [&](const std::string& section, const std::string& key) {
        const std::optional<IniEntry> entry = text.find(section, key);
        if (!entry)
            return;
        // strtol in base 10; text that is not a number reads as 0 and passes.
        const long value = std::strtol(entry->value.c_str(), nullptr, 10);
        // The message shows the low 16 bits: 70000 reads as 4464 and -40000 as 25536.
        if (!fits16Bits(value))
            problems.push_back(problem(Severity::Error, "value-range",
                                       "[" + section + "] " + key + "=" + entry->value +
                                           " does not fit 16 bits; the game reads " +
                                           std::to_string(static_cast<uint16_t>(value))));
    };
    // Each house's section is named by houseName; the CHOAM keys are the unit names of its
    // entries.
    for (int index = 0; index < cScenario::houseCount; ++index)
        for (const char* key : {"Credits", "Quota", "MaxUnit"})
            checkValue(mNames.houseName(index), key);
    for (const cChoamEntry& entry : scenario.choam)
        checkValue("CHOAM", entry.unitName);
}

void cScenarioChecker::checkHumanHouse(const cScenario& scenario, std::vector<cProblem>& problems) const {
    int humans = 0;
    for (int index = 0; index < cScenario::houseCount; ++index) {
        // Compared without regard to case, so "HUMAN" counts. No human house and two or more are
        // both errors.
        std::string brain = scenario.house(index).brain;
        for (char& c : brain)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        humans += brain == "human";
    }
    if (humans != 1)
        problems.push_back(problem(Severity::Error, "human-house",
                                   std::to_string(humans) + " houses have Brain=Human; the game needs exactly one"));
}

// A team is judged by the line saving gives it: its line as written while
// the team is as read from it, else the line the writer makes.
void cScenarioChecker::checkTeamLines(const cScenario& scenario, std::vector<cProblem>& problems) const {
    // written maps a source line to the team value written there, and read maps it to the team as
    // loaded. Commented-out lines are left out.
    std::map<size_t, std::string> written;
    std::map<size_t, const cTeam*> read;
    if (mSource) {
        for (const IniEntry& entry : mSource->text.entries(kTeams))
            if (!entry.commentedOut)
                written.emplace(entry.line, entry.value);
        for (const cTeam& team : mSource->readState.teams)
            read.emplace(team.sourceLine, &team);
    }
    const cScenarioIniValues values(mNames);
    const std::vector<std::string> movements = mNames.movements();
    const std::string engine = mTarget.engine.name();
    for (size_t index = 0; index < scenario.teams.size(); ++index) {
        const cTeam& team = scenario.teams[index];
        const auto line = team.sourceLine ? written.find(team.sourceLine) : written.end();
        const auto asRead = team.sourceLine ? read.find(team.sourceLine) : read.end();
        // A team counts as unchanged only if its line and its loaded copy both exist and it still
        // equals that copy. A sourceLine of 0 finds neither.
        const bool unchanged = line != written.end() && asRead != read.end() && *asRead->second == team;
        // An edited or new team is judged by the line values.team would write for it.
        const std::string text = unchanged ? line->second : values.team(team);
        const std::string label = "team " + (team.key.empty() ? "#" + std::to_string(index + 1) : team.key) + " (" +
                                  text + ")";
        // A team that fails the comma test is reported once, and its movement is not checked.
        if (mTarget.engine.needsCommaAfterFifthTeamField() &&
            static_cast<size_t>(std::count(text.begin(), text.end(), ',')) < kTeamCommasNeeded) {
            problems.push_back(problem(Severity::Warning, "team-line",
                                       label + ": " + engine +
                                           " loads no team line without a comma after its fifth field; it skips the team"));
            continue;
        }
        // The movement is read as the target engine reads it, with originalCampaign passed on. A
        // loaded movement ends the checks for this team.
        if (mTarget.engine.readMovement(team.movement, movements, mTarget.originalCampaign).loaded)
            continue;
        cProblem skipped = problem(Severity::Warning, "team-movement",
                                 label + ": \"" + team.movement + "\" is no movement " + engine +
                                     " knows; it skips the team");
        // When meantMovement names a movement, the fix replaces the whole team list with a copy in
        // which only this team's movement differs.
        if (const std::optional<std::string> meant = cEngineTarget::meantMovement(team.movement, movements)) {
            std::vector<cTeam> teams = scenario.teams;
            teams[index].movement = *meant;
            skipped.fix = std::make_shared<const cEdit>(cSetTeams{teams});
            skipped.fixCaution = "the game will then field this team";
        }
        problems.push_back(skipped);
    }
}

// The shipped scenarios write "MaxUnits" for some houses; the game finds
// only "MaxUnit" and gives such a house its default limit.
void cScenarioChecker::checkMaxUnitKeys(const cScenario& scenario, std::vector<cProblem>& problems) const {
    // There is nothing to check without the source text, or when the engine reads the MaxUnits key
    // as well.
    if (!mSource || mTarget.engine.readsMaxUnitsKey(mTarget.originalCampaign))
        return;
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const std::string section = mNames.houseName(index);
        const std::optional<IniEntry> typo = mSource->text.find(section, kMaxUnitsTypo);
        // Only houses that have the misspelled key and no MaxUnit key are looked at.
        if (!typo || mSource->text.find(section, "MaxUnit"))
            continue;
        const cHouse& house = scenario.house(index);
        // atoi cut to 16 bits, so 70000 gives 4464.
        const int meant = static_cast<uint16_t>(std::atoi(typo->value.c_str()));
        // A limit other than the default, or one already equal to the misspelled key's value, is
        // not reported.
        if (house.maxUnit != cHouse::gameDefaultMaxUnit || meant == house.maxUnit)
            continue;
        cProblem found = problem(Severity::Warning, "max-unit-key",
                                 "[" + section + "] " + typo->name + "=" + typo->value + ": " + mTarget.engine.name() +
                                     " reads only the key MaxUnit and gives the house " +
                                     std::to_string(house.maxUnit) + " units at most");
        // The fix keeps credits, quota and brain and sets the limit to the misspelled key's value,
        // so MaxUnits=40 gives the house a limit of 40.
        found.fix = std::make_shared<const cEdit>(
            cSetHouses{{{index, cSetHouses::Settings{house.credits, house.quota, meant, house.brain}}}});
        problems.push_back(found);
    }
}

// What the target makes of a team's movement and of "MaxUnits" is told by
// the rules above, not by the load's warnings about them; a name the target
// mends is no problem for it.
bool cScenarioChecker::toldByOwnRule(const cLoadWarning& warning) const {
    // The name is compared without regard to case, so "maxunits" matches too.
    return lowercaseName(warning.name) == lowercaseName(kMaxUnitsTypo) ||
           mTarget.engine.mendsTypo(warning.name, mTarget.originalCampaign);
}

void cScenarioChecker::checkNames(const std::vector<cLoadWarning>& loadWarnings, std::vector<cProblem>& problems) const {
    // Unknown names become warnings unless another rule or the engine accounts for them.
    // Game-reading warnings are kept only for the game10 dialect.
    for (const cLoadWarning& warning : loadWarnings) {
        if (warning.kind == eLoadWarningKind::unknownName && !toldByOwnRule(warning))
            problems.push_back(problem(Severity::Warning, "unknown-name", warning.text()));
        else if (warning.kind == eLoadWarningKind::gameReading && mTarget.engine.iniDialect() == eIniDialect::game10)
            problems.push_back(problem(Severity::Warning, "game-reading", warning.text()));
    }
}
