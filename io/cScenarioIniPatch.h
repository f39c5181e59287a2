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
// differs is found by reading the source again into a second document and
// comparing the two value by value; objects are matched by the line they
// were read from (the source's line of each object id).
class cScenarioIniPatch {
public:
    cScenarioIniPatch(const cScenario& scenario, const cScenarioText& source, const cGameNames& names);

    std::string text();

private:
    void patchSettings(const cScenario& source);
    void patchHouse(const cHouse& source, const cHouse& house);
    void patchChoam(const cScenario& source);
    void patchTeams(const cScenario& source);
    void patchReinforcements(const cScenario& source);
    void patchObjects(const cScenario& source);
    void patchUnit(const cUnit* source, const cUnit& unit);
    void patchStructure(const cStructure* source, const cStructure& structure);
    void addUnit(const cUnit& unit);
    void addStructure(const cStructure& structure);
    void setIfChanged(const std::string& section, const std::string& key, const std::string& was,
                      const std::string& now);
    void setIfChanged(const std::string& section, const std::string& key, int was, int now);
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
    // The source text read again: what each of its lines reads as.
    std::shared_ptr<const cScenarioText> mReread;
    std::set<int> mUnitIds;
    std::set<int> mStructureIds;
};
