/*
 * Answers every per-engine question about reading scenario text from a static table of id, display
 * name and INI dialect per engine, plus rules coded in the methods. These cover the mission from
 * which units outside the play area are dropped, whether Dune Dynasty mends campaign misspellings,
 * the team-line comma rule and movement name matching. readMovement first tries a case-insensitive
 * match against the executable's names. Only for Dune Legacy, or for a typo Dune Dynasty mends,
 * does it then try the short spellings.
 */
#include "game/cEngineTarget.h"

#include "formats/PakFile.h"
#include "game/cExeVersion.h"

#include <cstring>

namespace {

struct EngineFacts {
    cEngineTarget::eEngine engine;
    const char* id;
    const char* name;
    eIniDialect dialect;
};

// How Dune Legacy reads a ";" is not established: it is checked as 1.0
// reads the file.
const EngineFacts kEngines[] = {
    {cEngineTarget::eEngine::us10, "us10", "US 1.0", eIniDialect::game10},
    {cEngineTarget::eEngine::v107, "v107", "v1.07", eIniDialect::noComments},
    {cEngineTarget::eEngine::openDune, "opendune", "OpenDUNE", eIniDialect::noComments},
    {cEngineTarget::eEngine::duneDynasty, "dunedynasty", "Dune Dynasty", eIniDialect::noComments},
    {cEngineTarget::eEngine::duneLegacy, "dunelegacy", "Dune Legacy", eIniDialect::game10},
};

// Linear search; an engine value missing from kEngines falls back to the US 1.0 facts.
const EngineFacts& factsOf(cEngineTarget::eEngine engine) {
    for (const EngineFacts& facts : kEngines)
        if (facts.engine == engine)
            return facts;
    return kEngines[0];
}

// The v1.07 unit loader drops a unit outside the play area from this
// mission counter on; OpenDUNE and Dune Dynasty took the rule over.
constexpr int kFirstMissionDroppingOutside = 4;
const char* const kUs10Build = "US 1.0";

// The misspellings of the original campaign that Dune Dynasty mends.
const char* const kCampaignTypos[] = {"track", "wheel", "devistator", "thopter", "maxunits"};

// The short spellings the original campaign's team lines use.
const struct {
    const char* written;
    const char* meant;
} kShortMovements[] = {{"track", "tracked"}, {"wheel", "wheeled"}};

// `lowered` must already be lower case; the match is returned in the executable's own spelling,
// not the lowered one.
std::optional<std::string> gameNameOf(const std::string& lowered, const std::vector<std::string>& gameNames) {
    for (const std::string& name : gameNames)
        if (lowercaseName(name) == lowered)
            return name;
    return std::nullopt;
}

} // namespace

const std::vector<cEngineTarget>& cEngineTarget::all() {
    static const std::vector<cEngineTarget> targets = {cEngineTarget(eEngine::us10), cEngineTarget(eEngine::v107),
                                                       cEngineTarget(eEngine::openDune),
                                                       cEngineTarget(eEngine::duneDynasty),
                                                       cEngineTarget(eEngine::duneLegacy)};
    return targets;
}

// The given id is lowered before comparing, so "US10" and "us10" both give US 1.0.
std::optional<cEngineTarget> cEngineTarget::fromId(const std::string& id) {
    for (const EngineFacts& facts : kEngines)
        if (lowercaseName(id) == facts.id)
            return cEngineTarget(facts.engine);
    return std::nullopt;
}

// A null version (no build recognised) and the build named exactly "US 1.0" give US 1.0; every
// other build gives v1.07.
cEngineTarget cEngineTarget::ofExecutable(const cExeVersion* version) {
    if (!version || std::strcmp(version->name, kUs10Build) == 0)
        return cEngineTarget(eEngine::us10);
    return cEngineTarget(eEngine::v107);
}

const char* cEngineTarget::id() const { return factsOf(mEngine).id; }

const char* cEngineTarget::name() const { return factsOf(mEngine).name; }

eIniDialect cEngineTarget::iniDialect() const { return factsOf(mEngine).dialect; }

// US 1.0 and Dune Legacy both fall to the default; keepsUnitOutsidePlayArea tells them apart by
// testing Dune Legacy first.
std::optional<int> cEngineTarget::firstMissionDroppingUnitsOutside() const {
    switch (mEngine) {
    case eEngine::v107:
    case eEngine::openDune:
    case eEngine::duneDynasty:
        return kFirstMissionDroppingOutside;
    default:
        return std::nullopt;
    }
}

// Example: v1.07 at mission 3 gives 3 < 4, kept; at mission 4 it gives false, dropped. US 1.0 has
// no first mission, so it gives true for every mission.
std::optional<bool> cEngineTarget::keepsUnitOutsidePlayArea(int mission) const {
    if (mEngine == eEngine::duneLegacy)
        return std::nullopt;
    const std::optional<int> first = firstMissionDroppingUnitsOutside();
    return !first || mission < *first;
}

// Only Dune Dynasty mends, and only in the original campaign. The comparison is on the lowered
// name, so "Devistator" matches "devistator".
bool cEngineTarget::mendsTypo(const std::string& written, bool originalCampaign) const {
    if (mEngine != eEngine::duneDynasty || !originalCampaign)
        return false;
    const std::string lowered = lowercaseName(written);
    for (const char* typo : kCampaignTypos)
        if (lowered == typo)
            return true;
    return false;
}

// 1.0 compares the whole name without regard to case, and so do the engines
// that copied its loader; Dune Legacy takes the short spellings everywhere.
cEngineTarget::MovementReading cEngineTarget::readMovement(const std::string& written,
                                                           const std::vector<std::string>& gameNames,
                                                           bool originalCampaign) const {
    const std::string lowered = lowercaseName(written);
    // An exact match wins for every engine, before any typo rule.
    if (std::optional<std::string> name = gameNameOf(lowered, gameNames))
        return {true, *name};
    // Example: "Track" in the original campaign on Dune Dynasty is mended, and meantMovement finds
    // "tracked" among gameNames. On US 1.0 the same line gives the empty reading, not loaded.
    if (mEngine == eEngine::duneLegacy || mendsTypo(written, originalCampaign))
        if (std::optional<std::string> name = meantMovement(written, gameNames))
            return {true, *name};
    return {};
}

// Nothing also when the meant name ("tracked" or "wheeled") is itself not among gameNames.
std::optional<std::string> cEngineTarget::meantMovement(const std::string& written,
                                                        const std::vector<std::string>& gameNames) {
    const std::string lowered = lowercaseName(written);
    for (const auto& typo : kShortMovements)
        if (lowered == typo.written)
            return gameNameOf(typo.meant, gameNames);
    return std::nullopt;
}

bool cEngineTarget::needsCommaAfterFifthTeamField() const {
    return mEngine == eEngine::openDune || mEngine == eEngine::duneDynasty;
}

// Goes through mendsTypo because "maxunits" is in the typo list, so only Dune Dynasty reading the
// original campaign takes the key.
bool cEngineTarget::readsMaxUnitsKey(bool originalCampaign) const { return mendsTypo("MaxUnits", originalCampaign); }
