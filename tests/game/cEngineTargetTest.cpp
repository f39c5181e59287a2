/*
 * Tests cEngineTarget, which holds the rules that differ between engines. These are how a team's
 * movement name is matched, whether units outside the play area are kept in each mission, how an
 * engine is found from a command-line id or an executable build, and which INI dialect applies.
 * Every case names an engine and compares the result with the behaviour written in the table.
 */
#include "game/cEngineTarget.h"

#include "game/cExeVersion.h"
#include "game/cScenarioFileName.h"

#include <gtest/gtest.h>

namespace {

using eEngine = cEngineTarget::eEngine;

// These are the movement names as the game spells them; readMovement maps what a scenario wrote
// onto one of these.
const std::vector<std::string> kGameMovements = {"Foot", "Tracked", "Harvester", "Wheeled", "Winged", "Slither"};

TEST(cEngineTarget, WhichEngineLoadsWhichMovementName) {
    const struct {
        eEngine engine;
        const char* written;
        bool originalCampaign;
        // When this is empty, reading.loaded must be false.
        const char* loadedAs; // "" when the team is skipped
    } cases[] = {
        {eEngine::us10, "Foot", false, "Foot"},
        {eEngine::us10, "TRACKED", false, "Tracked"},
        {eEngine::us10, "Track", true, ""},
        {eEngine::us10, "Wheel", true, ""},
        {eEngine::v107, "Track", true, ""},
        {eEngine::openDune, "wheel", true, ""},
        {eEngine::duneDynasty, "Track", true, "Tracked"},
        {eEngine::duneDynasty, "Wheel", true, "Wheeled"},
        {eEngine::duneDynasty, "Track", false, ""},
        {eEngine::duneLegacy, "Track", false, "Tracked"},
        {eEngine::duneLegacy, "wheel", false, "Wheeled"},
        {eEngine::duneLegacy, "Tracks", false, ""},
        {eEngine::us10, " Foot", false, ""},
    };
    for (const auto& c : cases) {
        const cEngineTarget target(c.engine);
        const cEngineTarget::MovementReading reading =
            target.readMovement(c.written, kGameMovements, c.originalCampaign);
        EXPECT_EQ(reading.loaded, *c.loadedAs != '\0') << target.name() << " " << c.written;
        EXPECT_EQ(reading.gameName, c.loadedAs) << target.name() << " " << c.written;
    }
}

TEST(cEngineTarget, UnitsOutsideThePlayAreaByMission) {
    for (int mission = cScenarioFileName::firstMission; mission <= cScenarioFileName::lastMission; ++mission) {
        // US 1.0 keeps such units in every mission, and the other three classic engines keep them
        // only before mission 4. Dune Legacy gives no answer, as an empty optional.
        EXPECT_EQ(cEngineTarget(eEngine::us10).keepsUnitOutsidePlayArea(mission), true) << mission;
        for (eEngine engine : {eEngine::v107, eEngine::openDune, eEngine::duneDynasty})
            EXPECT_EQ(cEngineTarget(engine).keepsUnitOutsidePlayArea(mission), mission < 4)
                << cEngineTarget(engine).name() << " " << mission;
        EXPECT_FALSE(cEngineTarget(eEngine::duneLegacy).keepsUnitOutsidePlayArea(mission).has_value());
    }
}

TEST(cEngineTarget, NamedOnTheCommandLineAndByTheExecutable) {
    for (const cEngineTarget& target : cEngineTarget::all())
        EXPECT_EQ(cEngineTarget::fromId(target.id()), target) << target.id();
    // Ids are matched without regard to case, and an unknown id yields nothing.
    EXPECT_EQ(cEngineTarget::fromId("OpenDUNE"), cEngineTarget(eEngine::openDune));
    EXPECT_FALSE(cEngineTarget::fromId("dune2"));
    for (const cExeVersion& version : cExeVersion::all())
        EXPECT_EQ(cEngineTarget::ofExecutable(&version).engine(),
                  std::string(version.name) == "US 1.0" ? eEngine::us10 : eEngine::v107)
            << version.name;
    // A null or "US 1.0" executable selects us10, and every other known build selects v107.
    EXPECT_EQ(cEngineTarget::ofExecutable(nullptr).engine(), eEngine::us10);
    EXPECT_EQ(cEngineTarget(eEngine::us10).iniDialect(), eIniDialect::game10);
    EXPECT_EQ(cEngineTarget(eEngine::v107).iniDialect(), eIniDialect::noComments);
}

} // namespace
