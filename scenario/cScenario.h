#pragma once

#include "scenario/cChoamEntry.h"
#include "scenario/cLoadWarning.h"
#include "scenario/cReinforcement.h"
#include "scenario/cTeam.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cMapGenerator;
class cMapGrid;
class cScenarioIniReader;
class IniFile;

// The scenario being edited: mission settings, the landscape description (seed
// and the spice lists), the AI teams, the timed reinforcements and the
// starport stock. The houses' settings, units and structures live in the
// cHouse records of gAppState; the scenario owns the cell grid they stand on.
class cScenario {
public:
    static constexpr int cellCount = 4096;

    cScenario();
    virtual ~cScenario();
    cScenario(const cScenario&) = delete;
    cScenario& operator=(const cScenario&) = delete;

    // Reads the scenario named `name`: a path on disk when fromDisk, else a
    // member of the mounted archives. When it cannot be read, throws
    // formats::Exception with the reason before anything here changes.
    virtual void load(const std::string& name, bool fromDisk);
    // Fills the model from scenario bytes already in memory. Never fails:
    // whatever cannot be taken in as written becomes a load warning.
    virtual void loadFromMemory(const std::vector<uint8_t>& bytes);
    // Writes the scenario as an INI file at `path`, replacing an existing file
    // only once every byte has been written. Throws formats::Exception with the
    // reason when that fails; the file at `path` is then as it was.
    virtual void save(const std::string& path);

    // The bytes of a scenario source, or formats::Exception saying why they
    // cannot be read (file missing or unreadable, member in no mounted archive).
    static std::vector<uint8_t> readSource(const std::string& name, bool fromDisk);

    // The INI text `save` writes.
    std::string iniText() const;

    // Empties the six houses of their units and structures and the scenario of
    // its teams, reinforcements and starport stock.
    void clear();
    // Builds the cell grid from the seed and the spice lists, or renews the
    // terrain of the grid there is (cells keep their overlays and occupants).
    // The seed becomes its low 16 bits taken as signed.
    void buildMap();
    // The grid's cells without any landscape yet, for objects to stand on.
    void makeGrid();

    void addTeam(const std::string& house, const std::string& action, const std::string& movement,
                 const std::string& minUnits, const std::string& maxUnits);
    void clearTeams();
    void addReinforcement(const std::string& house, const std::string& unitType, const std::string& location,
                          const std::string& time, bool repeat);

    // The one way the editor changes a loaded scenario (map panel operations,
    // dialog "Done"s): runs `change` and marks the scenario as having unsaved
    // changes.
    void edit(const std::function<void(cScenario&)>& change);
    bool modified() const { return mModified; }
    void setModified(bool modified) { mModified = modified; }

    std::unique_ptr<cMapGrid> grid; // null until the map is built
    std::unique_ptr<cMapGenerator> generator;
    int seed = 0;
    int mapScale = 0;
    int tacticalPos = 0;
    int timeOut = 0;
    int cursorPos = 0;
    int loseFlags = 0;
    int winFlags = 0;
    std::string fieldList;
    std::string bloomList;
    std::string specialList;
    std::string losePicture;
    std::string briefPicture;
    std::string winPicture;
    std::vector<cReinforcement> reinforcements;
    std::vector<std::unique_ptr<cTeam>> teams;
    std::vector<cChoamEntry> choam;

    // What the last load could not take in as written, in file order.
    std::vector<cLoadWarning> loadWarnings;

protected:
    void warn(const std::string& section, const std::string& key, const std::string& message);
    // Whether a structure of the type at the position would cover cells past the last row.
    static bool reachesPastTheMap(uint16_t type, uint16_t position);

private:
    void readBasics(cScenarioIniReader& ini);
    void readHouses(cScenarioIniReader& ini);
    void readTeams(cScenarioIniReader& ini);
    void readUnits(cScenarioIniReader& ini);
    void readStructures(cScenarioIniReader& ini);
    void readChoam(cScenarioIniReader& ini);
    void readReinforcements(cScenarioIniReader& ini);

    void writeTo(IniFile& ini) const;

    bool mModified = false;
};

// Index 0-7 of a location name, 0 ("North") for a name not in the table.
int findLocation(const std::string& name);
// The location name of index 0-7, "" for any other index.
std::string getLocationName(int index);
// The fields of a list value: split at every ",", not trimmed; "" has none.
std::vector<std::string> splitCommas(const std::string& text);
