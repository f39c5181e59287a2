#pragma once

#include "formats/eIniDialect.h"

#include <optional>
#include <string>
#include <vector>

struct cExeVersion;

// A game engine a scenario is checked for: the US 1.0 release, the v1.07
// builds, or one of the engines rewritten after them. Each reads the same
// scenario text in its own way; every way they differ is answered here.
class cEngineTarget {
public:
    enum class eEngine { us10, v107, openDune, duneDynasty, duneLegacy };

    // What the engine makes of a team's movement name.
    struct MovementReading {
        bool loaded = false;
        std::string gameName; // the movement the team gets when loaded
    };

    cEngineTarget() = default;
    explicit cEngineTarget(eEngine engine) : mEngine(engine) {}

    static const std::vector<cEngineTarget>& all();
    // By its command-line name ("us10", "v107", "opendune", "dunedynasty",
    // "dunelegacy"), in any case; nothing for another name.
    static std::optional<cEngineTarget> fromId(const std::string& id);
    // The engine the found DUNE2.EXE is: v1.07 for the three builds, US 1.0
    // for that release and when no build was recognised.
    static cEngineTarget ofExecutable(const cExeVersion* version);

    eEngine engine() const { return mEngine; }
    const char* id() const;
    // "US 1.0", "v1.07", "OpenDUNE", "Dune Dynasty", "Dune Legacy"
    const char* name() const;
    // How the engine reads a scenario's lines.
    eIniDialect iniDialect() const;

    // Whether a unit written outside the play area stays in the game at this
    // mission counter; nothing when this engine's behaviour is not known.
    std::optional<bool> keepsUnitOutsidePlayArea(int mission) const;
    // The first mission counter at which units outside the play area are
    // dropped; nothing for an engine that keeps them in every mission.
    std::optional<int> firstMissionDroppingUnitsOutside() const;
    // Whether the team with this movement name as written is loaded, and
    // with which of `gameNames` (the executable's six movement names).
    // `originalCampaign`: the scenario is one of the game's own 66.
    MovementReading readMovement(const std::string& written, const std::vector<std::string>& gameNames,
                                 bool originalCampaign) const;
    // The game's movement a short spelling of the original campaign stands
    // for ("Track" for "Tracked"); nothing for any other name.
    static std::optional<std::string> meantMovement(const std::string& written,
                                                    const std::vector<std::string>& gameNames);
    // Whether a team line needs a comma after its fifth field to be loaded.
    bool needsCommaAfterFifthTeamField() const;
    // Whether a house's "MaxUnits" key is read as its unit limit.
    bool readsMaxUnitsKey(bool originalCampaign) const;
    // Whether the engine reads a misspelt name of the original campaign
    // ("Devistator", "Thopter", ...) as the name meant.
    bool mendsTypo(const std::string& written, bool originalCampaign) const;

    bool operator==(const cEngineTarget& other) const { return mEngine == other.mEngine; }
    bool operator!=(const cEngineTarget& other) const { return mEngine != other.mEngine; }

private:
    eEngine mEngine = eEngine::us10;
};
