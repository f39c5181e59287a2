#pragma once

#include "formats/IniText.h"
#include "io/cScenarioText.h"
#include "io/cScenarioIniValues.h"

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

class cGameNames;
class cHouse;
class cObject;
class cScenario;
class cStructure;
class cUnit;

// The text a scenario read from INI saves as: its source text with only the
// lines of what differs from the source replaced, removed or added. What
// differs is found by comparing the document value by value with the state
// kept when the source was read; objects are matched by the line they were
// read from (the source's line of each object id).
class cScenarioIniPatch {
public:
    cScenarioIniPatch(const cScenario& scenario, const cScenarioText& source, const cGameNames& names);

    std::string text();

private:
    void patchSettings(const cScenarioReadState& source);
    void patchChoam(const cScenarioReadState& source);
    void patchTeams(const cScenarioReadState& source);
    void patchReinforcements(const cScenarioReadState& source);
    void patchObjects();
    void patchStructure(const cScenarioText::ObjectLine& line, const cStructure& structure);
    void collectIds();
    void addUnit(const cUnit& unit);
    void addStructure(const cStructure& structure);
    int lowestFree(const std::set<int>& used, int from) const;
    int keyFor(const std::string& wanted, const std::set<int>& used, int from) const;
    template <typename Entry, typename Format>
    void patchList(const char* section, const std::vector<Entry>& was, const std::vector<Entry>& now, int firstKey,
                   Format format);

    const cScenario& mScenario;
    const cGameNames& mNames;
    cScenarioIniValues mValues;
    const cScenarioText& mSource;
    IniText mText;
    std::set<int> mUnitIds;
    std::set<int> mStructureIds;
};
