#include "io/cScenarioIniPatch.h"

#include "game/cGameNames.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

namespace {

const char* const kUnits = "UNITS";
const char* const kStructures = "STRUCTURES";
const char* const kTeams = "TEAMS";
const char* const kReinforcements = "REINFORCEMENTS";
const char* const kChoam = "CHOAM";
// The misspelt unit limit of some shipped houses: a limit written for such a
// house takes the place of its line.
const char* const kMaxUnitsTypo = "MaxUnits";
const char* const kMaxUnit = "MaxUnit";

// The loader's rule: "GEN" and a cell other than 0 is the short form.
bool isGenKey(const std::string& key) { return key.compare(0, 3, "GEN") == 0 && std::atoi(key.c_str() + 3) != 0; }

// The lines objects were read from, indexed by line, with the values each
// held then; an object read from a line the text cannot patch (line 0) has none.
std::vector<const cScenarioText::ObjectLine*> objectsByLine(const cScenarioText& source) {
    size_t last = 0;
    for (const auto& [id, line] : source.objects())
        last = std::max(last, line.line);
    std::vector<const cScenarioText::ObjectLine*> byLine(last + 1, nullptr);
    for (const auto& [id, line] : source.objects())
        if (line.line)
            byLine[line.line] = &line;
    return byLine;
}

} // namespace

cScenarioIniPatch::cScenarioIniPatch(const cScenario& scenario, const cScenarioText& source, const cGameNames& names)
    : mScenario(scenario), mNames(names), mValues(names), mSource(source), mText(source.text) {}

std::string cScenarioIniPatch::text() {
    const cScenarioReadState& source = mSource.readState;
    patchSettings(source);
    patchChoam(source);
    patchTeams(source);
    patchObjects();
    patchReinforcements(source);
    return mText.text();
}

// A house that no longer holds anything leaves the file (the game makes a
// house for every section it finds); one that holds nothing and did not
// before stays out of it.
void cScenarioIniPatch::patchSettings(const cScenarioReadState& source) {
    const std::vector<cIniSetting> now = mValues.settings(mScenario);
    for (size_t i = 0; i < now.size(); ++i) {
        const cIniSetting& setting = now[i];
        if (setting.house >= 0 && !mScenario.house(setting.house).holdsAnything()) {
            if (source.housesHeldAnything[setting.house])
                mText.remove(setting.section, setting.key);
        } else if (setting.value != source.settings[i].value) {
            if (std::string_view(setting.key) == kMaxUnit && !mText.find(setting.section, kMaxUnit))
                mText.remove(setting.section, kMaxUnitsTypo);
            mText.setValue(setting.section, setting.key, setting.value);
        }
    }
}

void cScenarioIniPatch::patchChoam(const cScenarioReadState& source) {
    std::map<std::string, int> was;
    for (const cChoamEntry& entry : source.choam)
        was[entry.unitName] = entry.count;
    std::map<std::string, int> now;
    for (const cChoamEntry& entry : mScenario.choam)
        now[entry.unitName] = entry.count;
    for (const auto& [name, count] : was)
        if (!now.count(name))
            mText.remove(kChoam, name);
    for (const cChoamEntry& entry : mScenario.choam) {
        const auto found = was.find(entry.unitName);
        if (found == was.end() || found->second != entry.count)
            mText.setValue(kChoam, entry.unitName, std::to_string(entry.count));
    }
}

int cScenarioIniPatch::lowestFree(const std::set<int>& used, int from) const {
    int number = from;
    while (used.count(number))
        ++number;
    return number;
}

// A new entry that names a key no other entry takes keeps it (the checker's
// mend of a reinforcement key beyond the game's slots chooses one).
int cScenarioIniPatch::keyFor(const std::string& wanted, const std::set<int>& used, int from) const {
    if (!wanted.empty() && !used.count(std::atoi(wanted.c_str())))
        return std::atoi(wanted.c_str());
    return lowestFree(used, from);
}

// Entries are matched by the line they were read from: an entry that keeps
// its line is rewritten there when it changed, the lines of entries that went
// are removed, and new entries take the lowest free key from `firstKey` on
// (the game stores a reinforcement at the slot its key names). An entry the
// game read from no line of its own (the rest of a line longer than it reads,
// a key it shortens) has no line to rewrite: while one equal to it is still
// there, the file keeps it as written, and nothing is added for it.
template <typename Entry, typename Format>
void cScenarioIniPatch::patchList(const char* section, const std::vector<Entry>& was, const std::vector<Entry>& now,
                                  int firstKey, Format format) {
    std::map<size_t, const Entry*> byLine;
    for (const Entry& entry : was)
        if (entry.sourceLine)
            byLine.emplace(entry.sourceLine, &entry);
    std::set<size_t> kept;
    for (const Entry& entry : now) {
        const auto found = byLine.find(entry.sourceLine);
        if (entry.sourceLine && found != byLine.end() && kept.insert(entry.sourceLine).second && !(*found->second == entry))
            mText.setValueAt(entry.sourceLine, format(entry));
    }
    std::set<int> usedKeys;
    for (const auto& [line, entry] : byLine) {
        if (kept.count(line))
            usedKeys.insert(std::atoi(entry->key.c_str()));
        else
            mText.removeAt(line);
    }
    for (const IniEntry& entry : mText.entries(section))
        usedKeys.insert(std::atoi(entry.name.c_str()));
    std::vector<const Entry*> lineless;
    for (const Entry& entry : was)
        if (!entry.sourceLine)
            lineless.push_back(&entry);
    for (const Entry& entry : now) {
        if (entry.sourceLine && byLine.count(entry.sourceLine))
            continue;
        const auto same = std::find_if(lineless.begin(), lineless.end(),
                                       [&](const Entry* read) { return read && *read == entry; });
        if (!entry.sourceLine && same != lineless.end()) {
            *same = nullptr;
            continue;
        }
        const int key = keyFor(entry.key, usedKeys, firstKey);
        usedKeys.insert(key);
        mText.addKey(section, std::to_string(key), format(entry));
    }
}

void cScenarioIniPatch::patchTeams(const cScenarioReadState& source) {
    patchList(kTeams, source.teams, mScenario.teams, 1, [&](const cTeam& team) { return mValues.team(team); });
}

void cScenarioIniPatch::patchReinforcements(const cScenarioReadState& source) {
    patchList(kReinforcements, source.reinforcements, mScenario.reinforcements, 0,
              [&](const cReinforcement& entry) { return mValues.reinforcement(entry); });
}

void cScenarioIniPatch::patchObjects() {
    const std::vector<const cScenarioText::ObjectLine*> was = objectsByLine(mSource);
    std::vector<const cObject*> claimed(was.size(), nullptr);
    std::vector<const cObject*> added;
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = mScenario.house(index);
        auto claim = [&](const cObject* object) {
            const cScenarioText::ObjectLine* line = mSource.lineOf(object->id);
            if (line && !line->line && cObjectValues::of(*object) == line->read)
                return;
            if (line && line->line && was[line->line] == line && !claimed[line->line])
                claimed[line->line] = object;
            else
                added.push_back(object);
        };
        for (const auto& entry : house.structures)
            claim(entry.second.get());
        for (const auto& entry : house.units)
            claim(entry.second.get());
    }
    for (size_t line = 1; line < was.size(); ++line)
        if (was[line] && !claimed[line])
            mText.removeAt(line);
    if (!added.empty() || std::any_of(claimed.begin(), claimed.end(), [](const cObject* o) { return o && o->isStructure(); }))
        collectIds();
    for (size_t line = 1; line < was.size(); ++line) {
        const cObject* object = claimed[line];
        if (!object || cObjectValues::of(*object) == was[line]->read)
            continue;
        if (object->isUnit())
            mText.setValueAt(line, mValues.unit(*static_cast<const cUnit*>(object)));
        else
            patchStructure(*was[line], *static_cast<const cStructure*>(object));
    }
    for (const cObject* object : added) {
        if (object->isUnit())
            addUnit(*static_cast<const cUnit*>(object));
        else
            addStructure(*static_cast<const cStructure*>(object));
    }
}

// A structure of the short form keeps it while its key still names its cell
// and it has full health; otherwise its line is replaced by a new one.
void cScenarioIniPatch::patchStructure(const cScenarioText::ObjectLine& line, const cStructure& structure) {
    if (!isGenKey(line.key)) {
        mText.setValueAt(line.line, mValues.structure(structure));
    } else if (structure.position == line.read.position && cScenarioIniValues::fitsGenForm(structure)) {
        mText.setValueAt(line.line, mValues.genStructure(structure));
    } else {
        mText.removeAt(line.line);
        addStructure(structure);
    }
}

// The ids the text's unit and structure keys take, which new objects avoid.
void cScenarioIniPatch::collectIds() {
    for (std::string_view name : mText.keyNames(kUnits))
        if (cScenarioIniValues::idNumber(name) >= 0)
            mUnitIds.insert(cScenarioIniValues::idNumber(name));
    for (std::string_view name : mText.keyNames(kStructures))
        if (cScenarioIniValues::idNumber(name) >= 0)
            mStructureIds.insert(cScenarioIniValues::idNumber(name));
}

void cScenarioIniPatch::addUnit(const cUnit& unit) {
    const int id = lowestFree(mUnitIds, 0);
    mUnitIds.insert(id);
    mText.addKey(kUnits, cScenarioIniValues::idKey(id), mValues.unit(unit));
}

void cScenarioIniPatch::addStructure(const cStructure& structure) {
    const std::string genKey = cScenarioIniValues::genKey(structure);
    if (cScenarioIniValues::fitsGenForm(structure) && !mText.find(kStructures, genKey)) {
        mText.addKey(kStructures, genKey, mValues.genStructure(structure));
        return;
    }
    const int id = lowestFree(mStructureIds, 0);
    mStructureIds.insert(id);
    mText.addKey(kStructures, cScenarioIniValues::idKey(id), mValues.structure(structure));
}
