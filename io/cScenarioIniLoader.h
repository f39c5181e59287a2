#pragma once

#include "formats/eIniDialect.h"
#include "io/cLoadWarning.h"

#include "io/cScenarioText.h"

#include <cstdint>
#include <memory>
#include <vector>

class cGameNames;
class cScenario;
class cScenarioIniReader;

// Reads a scenario INI text into an empty scenario, section by section, in
// the order the game takes them in.
class cScenarioIniLoader {
public:
    cScenarioIniLoader(cScenario& scenario, const cGameNames& names, std::vector<cLoadWarning>& warnings,
                       eIniDialect dialect = eIniDialect::game10);

    // Never fails: whatever cannot be taken in as written becomes a load
    // warning. Returns the text as read with the line of each object, which
    // saving patches: the lines objects and list entries were read from are
    // its line numbers.
    std::shared_ptr<const cScenarioText> read(const std::vector<uint8_t>& bytes);

private:
    void readBasics(cScenarioIniReader& ini);
    void readHouses(cScenarioIniReader& ini);
    void readTeams(cScenarioIniReader& ini);
    void readUnits(cScenarioIniReader& ini);
    void readStructures(cScenarioIniReader& ini);
    void readChoam(cScenarioIniReader& ini);
    void readReinforcements(cScenarioIniReader& ini);

    cScenario& mScenario;
    std::shared_ptr<cScenarioText> mText;
    const cGameNames& mNames;
    std::vector<cLoadWarning>& mWarnings;
    eIniDialect mDialect;
};
