#include "io/cScenarioIniWriter.h"

#include "edit/cTeamRow.h"
#include "game/cGameNames.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "session/cGameData.h"

#include "fixtures/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Comments, blank lines, LF and CRLF line ends, odd spacing, a quoted value,
// the game's short names and no line end at the end: all of it must survive.
const char* const kSource = "; made by hand\n"
                            "[BASIC]\r\n"
                            "LosePicture = \"LOST;BILD.WSA\"\r\n"
                            "TimeOut=0\r\n"
                            "MapScale=2\r\n"
                            "WinFlags=19 ; bits the dialog has no box for\r\n"
                            "\r\n"
                            "[MAP]\r\nField=900,1300\r\nSeed=40\r\n"
                            "[Harkonnen]\r\nQuota=0\r\nCredits=300\r\nBrain=Human\r\nMaxUnit=20\r\n"
                            "[Atreides]\r\nCredits=100\r\nBrain=CPU\r\nMaxUnit=20\r\n"
                            "[CHOAM]\r\nTank=5\r\nThopter=3\r\n"
                            "[TEAMS]\r\n1=Harkonnen,Staging,Track,2,4\r\n2=Atreides,Flee,Foot,1,3\r\n"
                            "[UNITS]\r\n"
                            "ID043=Harkonnen,Tank,256,3378,64,Area Guard\r\n"
                            "ID000=Atreides,Buggy,128,3374,64,Guard\r\n"
                            "\r\n"
                            "[STRUCTURES]\r\n"
                            "GEN3309=Harkonnen,Slab\r\n"
                            "GEN1234=Atreides,Wall\r\n"
                            "ID000=Harkonnen,Keep,200,2000\r\n"
                            "ID002=Harkonnen,Keep,256,2200\r\n"
                            "; the end of the structures\r\n"
                            "[REINFORCEMENTS]\r\n1=Harkonnen,Buggy,Homebase,12+\r\n0=Atreides,Tank,Enemybase,5";

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
    return lines;
}

// The lines only in `a`, as a sorted list.
std::vector<std::string> linesOnlyIn(const std::string& a, const std::string& b) {
    std::vector<std::string> left = linesOf(a), right = linesOf(b), only;
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    std::set_difference(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(only));
    return only;
}

class cScenarioIniPatch : public ::testing::Test {
protected:
    cScenario& load(const std::string& text) {
        loaded = game.game().loader().fromBytes(std::vector<uint8_t>(text.begin(), text.end()),
                                                cScenarioSource::Kind::IniFile);
        return *loaded.scenario;
    }
    std::string saved() { return cScenarioIniWriter(game.game().names()).text(*loaded.scenario, loaded.text.get()); }
    // Saved text against the source: the lines removed and the lines added.
    void expectChanges(const std::vector<std::string>& removed, const std::vector<std::string>& added) {
        const std::string text = saved();
        EXPECT_EQ(linesOnlyIn(kSource, text), removed);
        EXPECT_EQ(linesOnlyIn(text, kSource), added);
    }
    cHouse& house(int index) { return loaded.scenario->house(index); }
    cUnit& firstUnit(int houseIndex) { return *house(houseIndex).units.begin()->second; }
    cStructure& structureAt(int houseIndex, uint16_t position) {
        for (auto& entry : house(houseIndex).structures)
            if (entry.second->position == position)
                return *entry.second;
        throw std::out_of_range("no structure there");
    }

    fixtures::GameState game;
    cLoadedScenario loaded;
};

constexpr int kHarkonnen = 0;
constexpr int kAtreides = 1;

TEST_F(cScenarioIniPatch, AnUnchangedScenarioSavesByteForByte) {
    load(kSource);
    EXPECT_EQ(saved(), kSource);
    cScenario copy(*loaded.scenario);
    EXPECT_EQ(cScenarioIniWriter(game.game().names()).text(copy, loaded.text.get()), kSource);
}

// One edit as each dialog and the map panel make it changes only its lines;
// the dialogs rebuild their lists, so list entries are matched by place.
TEST_F(cScenarioIniPatch, EachEditChangesOnlyItsLines) {
    load(kSource);
    cScenario& s = *loaded.scenario;
    s.timeOut = 7;
    s.seed = 41;
    house(kHarkonnen).credits = 350;
    s.choam = {{"Tank", 6}};
    std::vector<cTeam> teams = s.teams;
    teams[1].maxUnits = 4;
    teams[1].sourceLine = 0;
    s.teams = teams;
    std::vector<cReinforcement> reinforcements = s.reinforcements;
    reinforcements[0].time = 13;
    s.reinforcements = reinforcements;
    firstUnit(kAtreides).position = 3375;
    house(kHarkonnen).addUnit(firstUnit(kHarkonnen).typeIndex, 256, 3000, 0, 0);
    expectChanges({"1=Harkonnen,Buggy,Homebase,12+", "2=Atreides,Flee,Foot,1,3", "Credits=300", "ID000=Atreides,Buggy,128,3374,64,Guard",
                   "Seed=40", "Tank=5", "TimeOut=0"},
                  {"1=Harkonnen,Buggy,Homebase,13+", "2=Atreides,Flee,Foot,1,4", "Credits=350", "ID000=Atreides,Buggy,128,3375,64,Guard",
                   "ID001=Harkonnen,Tank,256,3000,0,Attack", "Seed=41", "Tank=6", "TimeOut=7"});
}

// A movement name the game does not know ("Track") stays as written when the
// Teams dialog changes another field of the team; the row shows it noted.
TEST_F(cScenarioIniPatch, ATeamKeepsItsMovementAsWrittenWhenAnotherFieldChanges) {
    load(kSource);
    const cGameNames& names = game.game().names();
    std::vector<cTeam> teams = loaded.scenario->teams;
    cTeamRow row = cTeamRow::fromTeam(teams[0], "Harkonnen", "Staging", cTeamRow::shownMovement(names, teams[0].movement));
    EXPECT_EQ(row.movement, "Track \u2014 the game skips this team");
    row.minUnits = "3";
    teams[0] = row.toTeam(names, teams[0]);
    loaded.scenario->teams = teams;
    expectChanges({"1=Harkonnen,Staging,Track,2,4"}, {"1=Harkonnen,Staging,Track,3,4"});
    row.movement = "Tracked";
    loaded.scenario->teams[0] = row.toTeam(names, teams[0]);
    expectChanges({"1=Harkonnen,Staging,Track,2,4"}, {"1=Harkonnen,Staging,Tracked,3,4"});
}

// New structures take the lowest free slot of the game's table; walls and
// slabs the short form, unless their cell's short key is taken or their
// health does not fit it. A moved wall takes the key of its new cell.
TEST_F(cScenarioIniPatch, NewStructuresTakeKeysTheGameAccepts) {
    load(kSource);
    const uint16_t keep = structureAt(kHarkonnen, 2000).typeIndex;
    const uint16_t wall = cStructure::wallType;
    house(kHarkonnen).addStructure(keep, 256, 2400);
    house(kHarkonnen).addStructure(keep, 256, 2600);
    house(kAtreides).addStructure(wall, 256, 3309);
    house(kAtreides).addStructure(wall, 128, 1500);
    house(kAtreides).addStructure(wall, 256, 1501);
    structureAt(kAtreides, 1234).position = 1235;
    expectChanges({"GEN1234=Atreides,Wall"},
                  {"GEN1235=Atreides,Wall", "GEN1501=Atreides,Wall", "ID001=Harkonnen,Keep,256,2400",
                   "ID003=Harkonnen,Keep,256,2600", "ID004=Atreides,Wall,256,3309", "ID005=Atreides,Wall,128,1500"});
}

TEST_F(cScenarioIniPatch, RemovedObjectsAndListEntriesLoseTheirLines) {
    load(kSource);
    cScenario& s = *loaded.scenario;
    house(kHarkonnen).removeStructure(&structureAt(kHarkonnen, 2000));
    house(kAtreides).removeUnit(&firstUnit(kAtreides));
    s.teams.pop_back();
    s.choam.clear();
    s.reinforcements.erase(s.reinforcements.begin());
    s.reinforcements.push_back({kAtreides, firstUnit(kHarkonnen).typeIndex, 0, 9, false});
    s.reinforcements.push_back({kAtreides, firstUnit(kHarkonnen).typeIndex, 0, 10, false});
    const std::string text = saved();
    // Only the deleted entries' lines go; the reinforcement that stays keeps
    // its key (its slot in the game) and the new ones take the free slots.
    EXPECT_EQ(linesOnlyIn(kSource, text),
              (std::vector<std::string>{"1=Harkonnen,Buggy,Homebase,12+", "2=Atreides,Flee,Foot,1,3",
                                        "ID000=Atreides,Buggy,128,3374,64,Guard", "ID000=Harkonnen,Keep,200,2000",
                                        "Tank=5"}));
    EXPECT_EQ(linesOnlyIn(text, kSource).size(), 2u);
    EXPECT_NE(text.find("0=Atreides,Tank,Enemybase,5"), std::string::npos);
    EXPECT_NE(text.find("1=Atreides,Tank,"), std::string::npos);
    EXPECT_NE(text.find("2=Atreides,Tank,"), std::string::npos);
}

TEST_F(cScenarioIniPatch, ANewScenarioIsWrittenFresh) {
    load(kSource);
    cScenario fresh(*loaded.scenario);
    const std::string text = cScenarioIniWriter(game.game().names()).text(fresh, nullptr);
    EXPECT_NE(text.find("[BASIC]\r\nLosePicture=\"LOST\r\n"), std::string::npos) << "the value the game reads";
    EXPECT_NE(text.find("ID000=Harkonnen,Keep,200,2000"), std::string::npos);
    EXPECT_NE(text.find("0=Harkonnen,Buggy,Homebase,12+"), std::string::npos);
}

} // namespace
