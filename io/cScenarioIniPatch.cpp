#include "io/cScenarioIniPatch.h"

#include "game/cGameNames.h"
#include "io/cLoadWarning.h"
#include "io/cScenarioIniLoader.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include <cstdlib>
#include <map>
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

// The loader's rule: "GEN" and a cell other than 0 is the short form.
bool isGenKey(const std::string& key) { return key.compare(0, 3, "GEN") == 0 && std::atoi(key.c_str() + 3) != 0; }

bool sameUnit(const cUnit& a, const cUnit& b) {
    return a.owner->index == b.owner->index && a.typeIndex == b.typeIndex && a.health == b.health &&
           a.position == b.position && a.bodyOrientation[2] == b.bodyOrientation[2] && a.action == b.action;
}

bool sameStructure(const cStructure& a, const cStructure& b) {
    return a.owner->index == b.owner->index && a.typeIndex == b.typeIndex && a.health == b.health &&
           a.position == b.position;
}

// The objects of a scenario by the line they were read from.
std::map<size_t, const cObject*> objectsByLine(const cScenario& scenario, const cScenarioText& source) {
    std::map<size_t, const cObject*> byLine;
    const auto add = [&](const cObject& object) {
        if (const cScenarioText::ObjectLine* line = source.lineOf(object.id))
            byLine.emplace(line->line, &object);
    };
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = scenario.house(index);
        for (const auto& entry : house.units)
            add(*entry.second);
        for (const auto& entry : house.structures)
            add(*entry.second);
    }
    return byLine;
}

std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

} // namespace

cScenarioIniPatch::cScenarioIniPatch(const cScenario& scenario, const cScenarioText& source, const cGameNames& names)
    : mScenario(scenario), mNames(names), mValues(names), mSource(source), mText(source.text) {}

std::string cScenarioIniPatch::text() {
    cScenario source(mScenario.game());
    std::vector<cLoadWarning> warnings;
    mReread = cScenarioIniLoader(source, mNames, warnings).read(bytesOf(mText.text()));
    patchSettings(source);
    for (int index = 0; index < cScenario::houseCount; ++index)
        patchHouse(source.house(index), mScenario.house(index));
    patchChoam(source);
    patchTeams(source);
    patchObjects(source);
    patchReinforcements(source);
    return mText.text();
}

void cScenarioIniPatch::setIfChanged(const std::string& section, const std::string& key, const std::string& was,
                                     const std::string& now) {
    if (was != now)
        mText.setValue(section, key, now);
}

void cScenarioIniPatch::setIfChanged(const std::string& section, const std::string& key, int was, int now) {
    if (was != now)
        mText.setValue(section, key, std::to_string(now));
}

void cScenarioIniPatch::patchSettings(const cScenario& source) {
    const cScenario& now = mScenario;
    setIfChanged("BASIC", "LosePicture", source.losePicture, now.losePicture);
    setIfChanged("BASIC", "WinPicture", source.winPicture, now.winPicture);
    setIfChanged("BASIC", "BriefPicture", source.briefPicture, now.briefPicture);
    setIfChanged("BASIC", "TimeOut", source.timeOut, now.timeOut);
    setIfChanged("BASIC", "MapScale", source.mapScale, now.mapScale);
    setIfChanged("BASIC", "CursorPos", source.cursorPos, now.cursorPos);
    setIfChanged("BASIC", "TacticalPos", source.tacticalPos, now.tacticalPos);
    setIfChanged("BASIC", "LoseFlags", source.loseFlags, now.loseFlags);
    setIfChanged("BASIC", "WinFlags", source.winFlags, now.winFlags);
    setIfChanged("MAP", "Field", source.fieldList, now.fieldList);
    setIfChanged("MAP", "Bloom", source.bloomList, now.bloomList);
    setIfChanged("MAP", "Special", source.specialList, now.specialList);
    setIfChanged("MAP", "Seed", source.seed, now.seed);
}

// A house that no longer holds anything leaves the file (the game makes a
// house for every section it finds); one that holds nothing and did not
// before stays out of it.
void cScenarioIniPatch::patchHouse(const cHouse& source, const cHouse& house) {
    const std::string section = mNames.houseName(house.index);
    if (!house.holdsAnything()) {
        if (source.holdsAnything())
            for (const char* key : {"Quota", "Credits", "Brain", "MaxUnit"})
                mText.remove(section, key);
        return;
    }
    setIfChanged(section, "Quota", source.quota, house.quota);
    setIfChanged(section, "Credits", source.credits, house.credits);
    setIfChanged(section, "Brain", source.brain, house.brain);
    if (source.maxUnit != house.maxUnit && !mText.find(section, "MaxUnit"))
        mText.remove(section, kMaxUnitsTypo);
    setIfChanged(section, "MaxUnit", source.maxUnit, house.maxUnit);
}

void cScenarioIniPatch::patchChoam(const cScenario& source) {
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
// (the game stores a reinforcement at the slot its key names).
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
    for (const Entry& entry : now) {
        if (entry.sourceLine && byLine.count(entry.sourceLine))
            continue;
        const int key = keyFor(entry.key, usedKeys, firstKey);
        usedKeys.insert(key);
        mText.addKey(section, std::to_string(key), format(entry));
    }
}

void cScenarioIniPatch::patchTeams(const cScenario& source) {
    patchList(kTeams, source.teams, mScenario.teams, 1, [&](const cTeam& team) { return mValues.team(team); });
}

void cScenarioIniPatch::patchReinforcements(const cScenario& source) {
    patchList(kReinforcements, source.reinforcements, mScenario.reinforcements, 0,
              [&](const cReinforcement& entry) { return mValues.reinforcement(entry); });
}

void cScenarioIniPatch::patchObjects(const cScenario& source) {
    const std::map<size_t, const cObject*> was = objectsByLine(source, *mReread);
    std::map<size_t, const cObject*> claimed;
    std::vector<const cObject*> added;
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = mScenario.house(index);
        auto claim = [&](const cObject* object) {
            const cScenarioText::ObjectLine* line = mSource.lineOf(object->id);
            const auto found = line ? was.find(line->line) : was.end();
            if (found != was.end() && found->second->kind == object->kind && !claimed.count(line->line))
                claimed.emplace(line->line, object);
            else
                added.push_back(object);
        };
        for (const auto& entry : house.structures)
            claim(entry.second.get());
        for (const auto& entry : house.units)
            claim(entry.second.get());
    }
    for (const auto& [line, object] : was)
        if (!claimed.count(line))
            mText.removeAt(line);
    for (const IniEntry& entry : mText.entries(kUnits))
        if (!entry.commentedOut && cScenarioIniValues::idNumber(entry.name) >= 0)
            mUnitIds.insert(cScenarioIniValues::idNumber(entry.name));
    for (const IniEntry& entry : mText.entries(kStructures))
        if (!entry.commentedOut && cScenarioIniValues::idNumber(entry.name) >= 0)
            mStructureIds.insert(cScenarioIniValues::idNumber(entry.name));
    for (const auto& [line, object] : claimed) {
        const cObject* before = was.at(line);
        if (object->isUnit())
            patchUnit(static_cast<const cUnit*>(before), *static_cast<const cUnit*>(object));
        else
            patchStructure(static_cast<const cStructure*>(before), *static_cast<const cStructure*>(object));
    }
    for (const cObject* object : added) {
        if (object->isUnit())
            addUnit(*static_cast<const cUnit*>(object));
        else
            addStructure(*static_cast<const cStructure*>(object));
    }
}

void cScenarioIniPatch::patchUnit(const cUnit* source, const cUnit& unit) {
    if (!sameUnit(*source, unit))
        mText.setValueAt(mSource.lineOf(unit.id)->line, mValues.unit(unit));
}

// A structure of the short form keeps it while its key still names its cell
// and it has full health; otherwise its line is replaced by a new one.
void cScenarioIniPatch::patchStructure(const cStructure* source, const cStructure& structure) {
    if (sameStructure(*source, structure))
        return;
    const cScenarioText::ObjectLine& line = *mSource.lineOf(structure.id);
    if (!isGenKey(line.key)) {
        mText.setValueAt(line.line, mValues.structure(structure));
    } else if (structure.position == source->position && cScenarioIniValues::fitsGenForm(structure)) {
        mText.setValueAt(line.line, mValues.genStructure(structure));
    } else {
        mText.removeAt(line.line);
        addStructure(structure);
    }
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
