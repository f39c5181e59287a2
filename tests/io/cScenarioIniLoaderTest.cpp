/*
 * Tests the INI scenario reader and writer and how a session opens, refuses and saves scenarios.
 * cScenarioTest turns text into bytes, runs it through the game's loader and keeps the
 * cLoadedScenario with a raw pointer to its scenario, so load must come before any other helper.
 * Saving with the loaded source text must give back the input byte for byte, while iniText writes
 * the game's own layout from nothing. Warnings are matched by text fragment and line number.
 * LoadScenario and LoadRefusal open files written to a TempDir through cSession and check that a
 * failed or refused open leaves the current document, its source and its map as they were.
 */
#include "edit/cSetBasics.h"
#include "model/cScenario.h"

#include "formats/Exception.h"
#include "io/cScenarioIniWriter.h"
#include "io/cScenarioLoader.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

#include "fixtures/DemoDataSet.h"
#include "fixtures/GameState.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

class cScenarioTest : public ::testing::Test {
protected:
    // Each call replaces `loaded`, and with it the result that owned the earlier scenario, then
    // points `scenario` at the new one. A reference from an earlier call should not be used after
    // the next call.
    cScenario& load(const std::string& text) {
        loaded = game.game().loader().fromBytes(std::vector<uint8_t>(text.begin(), text.end()),
                                                cScenarioSource::Kind::IniFile);
        scenario = loaded.scenario.get();
        return *scenario;
    }
    // The fresh form, which a scenario without a source text saves as.
    std::string iniText() {
        cScenario fresh(*scenario);
        // A null source text makes the writer ignore the file as written: comments go, sections
        // and keys come in the writer's order and IDs are renumbered, as SavesTheGamesFileForm
        // shows.
        return cScenarioIniWriter(game.game().names()).text(fresh, nullptr);
    }
    // The warning texts in the order the loader gave them, used for matching and for failure
    // messages.
    std::vector<std::string> warnings() const {
        std::vector<std::string> lines;
        for (const cLoadWarning& w : loaded.warnings)
            lines.push_back(w.text());
        return lines;
    }
    // Matches a fragment anywhere in any warning, so tests can check the telling part of a message
    // without repeating all of it; with no warnings it is always false.
    bool warned(const std::string& part) const {
        for (const std::string& line : warnings())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    // Houses are numbered as the tests read them: 0 is Harkonnen, 1 Atreides, 2 Ordos, and index 3
    // exists even with no section for it.
    const cHouse& house(int index) const { return scenario->house(index); }

    // Supplies the names, loader and session that every helper goes through.
    fixtures::GameState game;
    cLoadedScenario loaded;
    // Null until the first load.
    cScenario* scenario = nullptr;
};

// Every section and form the reader knows, as a user's file might hold it.
const char* const kFullScenario =
    "; a comment the saved file leaves out\r\n"
    "[BASIC]\r\n"
    "LosePicture=LOSE.WSA\r\nWinPicture=WIN.WSA\r\nBriefPicture=BRIEF.WSA\r\n"
    "TimeOut=-5\r\nMapScale=1\r\nCursorPos=728\r\nTacticalPos=465\r\nLoseFlags=1\r\nWinFlags=3\r\n"
    "[MAP]\r\nField=900,1300\r\nBloom=88,527\r\nSpecial=600\r\nSeed=40000\r\n"
    "[Atreides]\r\nQuota=70000\r\nCredits=-1\r\nBrain=Human\r\nMaxUnit=25\r\n"
    "[Harkonnen]\r\nQuota=0\r\nCredits=300\r\nBrain=CPU\r\nMaxUnit=20\r\n"
    "[Ordos]\r\nQuota=1\r\nCredits=2\r\nBrain=CPU\r\nMaxUnit=0\r\n"
    "[CHOAM]\r\nBuggy=5\r\nTank=-3\r\nQuad=0\r\nWorm=2\r\n"
    "[TEAMS]\r\n1=Harkonnen,Staging,Track,2,4\r\n2=Atreides,Flee,Foot,1,3\r\n"
    "[UNITS]\r\n"
    "ID043=Harkonnen,Tank,256,3378,300,Area Guard\r\n"
    "ID050=Atreides,Buggy,128,3374,64,Guard\r\n"
    "ID051=Ordos,Quad,256,100,0,Move\r\n"
    "[STRUCTURES]\r\n"
    "GEN3309=Harkonnen,Slab\r\n"
    "GEN1234=Atreides,Wall\r\n"
    "ID001=Harkonnen,Keep,200,2000\r\n"
    "[REINFORCEMENTS]\r\n1=Harkonnen,Buggy,Homebase,12+\r\n2=Atreides,Tank,Nowhere,5\r\n";

TEST_F(cScenarioTest, ReadsEveryValueOfTheFile) {
    const cScenario& s = load(kFullScenario);
    EXPECT_EQ(s.losePicture, "LOSE.WSA");
    EXPECT_EQ(s.winPicture, "WIN.WSA");
    EXPECT_EQ(s.briefPicture, "BRIEF.WSA");
    EXPECT_EQ(s.timeOut, -5);
    EXPECT_EQ(s.mapScale, 1);
    EXPECT_EQ(s.cursorPos, 728);
    EXPECT_EQ(s.tacticalPos, 465);
    EXPECT_EQ(s.loseFlags, 1);
    EXPECT_EQ(s.winFlags, 3);
    EXPECT_EQ(s.fieldList, "900,1300");
    EXPECT_EQ(s.bloomList, "88,527");
    EXPECT_EQ(s.specialList, "600");
    // Seed=40000 is kept as a signed 16-bit value: 40000 - 65536 = -25536.
    EXPECT_EQ(s.seed, -25536);

    // Quota=70000 keeps its low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(house(1).quota, 4464) << "house numbers keep their low 16 bits";
    // Credits=-1 wraps to the unsigned 16-bit 65535, unlike Seed, which stays signed.
    EXPECT_EQ(house(1).credits, 65535);
    EXPECT_EQ(house(1).brain, "Human");
    EXPECT_EQ(house(1).maxUnit, 25);
    EXPECT_EQ(house(0).credits, 300);
    EXPECT_EQ(house(2).maxUnit, 0);
    // No [House] section for index 3, so its brain stays empty.
    EXPECT_EQ(house(3).brain, "");

    // Quad=0 is dropped silently, while Worm is dropped with the warning checked at the end.
    ASSERT_EQ(s.choam.size(), 2u) << "counts of 0 and unit types past the starport's make no entry";
    EXPECT_EQ(s.choam[0], (cChoamEntry{"Buggy", 5}));
    EXPECT_EQ(s.choam[1], (cChoamEntry{"Tank", -3}));

    ASSERT_EQ(s.teams.size(), 2u);
    EXPECT_EQ(s.teams[0].house, 0);
    EXPECT_EQ(s.teams[0].action, 1);
    EXPECT_EQ(s.teams[0].movement, "Track") << "kept as written; the game skips the team";
    EXPECT_EQ(s.teams[0].minUnits, 2);
    EXPECT_EQ(s.teams[0].maxUnits, 4);

    ASSERT_EQ(house(0).units.size(), 1u);
    const cUnit& tank = *house(0).units.begin()->second;
    EXPECT_EQ(tank.position, 3378);
    // Orientation 300 keeps its low 8 bits: 300 - 256 = 44.
    EXPECT_EQ(tank.bodyOrientation[2], 44) << "angles keep their low 8 bits";
    EXPECT_EQ(tank.action, 4);
    EXPECT_EQ(house(1).units.begin()->second->health, 128);

    ASSERT_EQ(house(0).structures.size(), 2u);
    EXPECT_EQ(house(0).structures.begin()->second->position, 3309);
    // The GEN short form holds no health, so the slab gets the full 256.
    EXPECT_EQ(house(0).structures.begin()->second->health, 256);
    const cStructure& wall = *house(1).structures.begin()->second;
    EXPECT_EQ(wall.position, 1234);
    EXPECT_EQ(wall.health, 256);

    ASSERT_EQ(s.reinforcements.size(), 2u);
    // The "+" of "12+" is kept as the last field, next to the time 12.
    EXPECT_EQ(s.reinforcements[0], (cReinforcement{0, 7, 7, 12, true}));
    EXPECT_EQ(s.reinforcements[1].location, 0) << "a location not in the table reads as North";
    EXPECT_TRUE(warned("[REINFORCEMENTS] 2: location \"Nowhere\""));
    EXPECT_TRUE(warned("[CHOAM] Worm"));
}

// The layout of the game's own files: no line before the first section, a
// blank line after each section but the last.
TEST_F(cScenarioTest, SavesTheGamesFileForm) {
    load(kFullScenario);
    // Compared with the input: the comment is gone, Harkonnen comes before Atreides, STRUCTURES
    // before UNITS, structures are grouped by house, one ID counter runs through structures then
    // units (ID000 to ID003), reinforcements are renumbered from 0, Seed and the orientation are
    // written as read, and the unknown location is written as North.
    EXPECT_EQ(iniText(),
              "[BASIC]\r\nLosePicture=LOSE.WSA\r\nWinPicture=WIN.WSA\r\nBriefPicture=BRIEF.WSA\r\n"
              "TimeOut=-5\r\nMapScale=1\r\nCursorPos=728\r\nTacticalPos=465\r\nLoseFlags=1\r\nWinFlags=3\r\n\r\n"
              "[MAP]\r\nField=900,1300\r\nBloom=88,527\r\nSpecial=600\r\nSeed=-25536\r\n\r\n"
              "[Harkonnen]\r\nQuota=0\r\nCredits=300\r\nBrain=CPU\r\nMaxUnit=20\r\n\r\n"
              "[Atreides]\r\nQuota=4464\r\nCredits=65535\r\nBrain=Human\r\nMaxUnit=25\r\n\r\n"
              "[Ordos]\r\nQuota=1\r\nCredits=2\r\nBrain=CPU\r\nMaxUnit=0\r\n\r\n"
              "[CHOAM]\r\nBuggy=5\r\nTank=-3\r\n\r\n"
              "[TEAMS]\r\n1=Harkonnen,Staging,Track,2,4\r\n2=Atreides,Flee,Foot,1,3\r\n\r\n"
              "[STRUCTURES]\r\nGEN3309=Harkonnen,Slab\r\nID000=Harkonnen,Keep,200,2000\r\nGEN1234=Atreides,Wall\r\n\r\n"
              "[UNITS]\r\nID001=Harkonnen,Tank,256,3378,44,Area Guard\r\nID002=Atreides,Buggy,128,3374,64,Guard\r\n"
              "ID003=Ordos,Quad,256,100,0,Move\r\n\r\n"
              "[REINFORCEMENTS]\r\n0=Harkonnen,Buggy,Homebase,12+\r\n1=Atreides,Tank,North,5\r\n");
}

TEST_F(cScenarioTest, SavedFileReloadsToTheSameModel) {
    load(kFullScenario);
    const std::string first = iniText();
    // Reading the fresh form back must give the same fresh form; any field the writer and the
    // reader disagree on would show here.
    load(first);
    EXPECT_EQ(iniText(), first);
    // Ordos has MaxUnit=0 and must still come back with its quota and its Quad.
    EXPECT_EQ(house(2).quota, 1) << "a house with settings is written even with MaxUnit 0";
    EXPECT_EQ(house(2).units.size(), 1u);
}

TEST_F(cScenarioTest, EmptyFileGivesEmptyHousesAndBuildsTheMap) {
    // Loads the full file first so that the empty load is shown to carry nothing over from it.
    load(kFullScenario);
    const cScenario& s = load("");
    EXPECT_EQ(s.seed, 0);
    EXPECT_EQ(house(1).credits, 0);
    EXPECT_EQ(house(1).brain, "");
    EXPECT_TRUE(house(0).units.empty());
    EXPECT_TRUE(loaded.warnings.empty());
}

TEST_F(cScenarioTest, EmptyValueEndsTheSectionAndSyntaxErrorsArePassedOver) {
    load("[UNITS]\r\n"
         "ID001=Harkonnen,Tank,256,10,0,Guard\r\n"
         "this line is no key\r\n"
         "ID002=Harkonnen,Tank,256,11,0,Guard\r\n"
         "ID003= ; nothing\r\n"
         "ID004=Harkonnen,Tank,256,12,0,Guard\r\n");
    // ID001 and ID002 only.
    EXPECT_EQ(house(0).units.size(), 2u);
    EXPECT_TRUE(warned("line 5: [UNITS] ID003: empty value ends the section; the 1 keys after it (to line 6) are not read"));
}

// Every line the reader does not take in is named with its line number,
// whatever the reason: a line without '=', a stray quote or brackets inside
// a name, a key or section nothing reads, an entry the game would refuse.
TEST_F(cScenarioTest, EveryLineNotTakenInIsAWarningWithItsLine) {
    // The trailing comments give each line's number, which the expected warnings below refer to.
    load("Loose=1\r\n"                                       // 1
         "[BASIC]\r\n"                                       // 2
         "WinFlags=3\r\nSurplus=2\r\n"                       // 3, 4
         "[UNITS]\r\n"                                       // 5
         "ID001=Harkonnen,Tank,256,10,0,Guard\"\r\n"          // 6
         "ID002=Harkonnen,Tank[x],256,11,0,Guard\r\n"        // 7
         "ID003 Harkonnen,Tank,256,12,0,Guard\r\n"           // 8
         "ID004=Nobody,Tank,256,13,0,Guard\r\n"              // 9
         "[FOO]\r\nX=1\r\n"                                  // 10, 11
         "[CHOAM]\r\nTank=2\r\nWorm=1\r\n"                   // 12, 13, 14
         "[BASIC]\r\nWinFlags=5\r\n");                      // 15, 16
    // Each of the four units fails for its own reason: a quote in the order, brackets in the type,
    // no '=', an unknown house.
    EXPECT_EQ(house(0).units.size(), 0u);
    const std::pair<size_t, const char*> expected[] = {
        {1, "[] Loose: keys before the first section"},   {4, "[BASIC] Surplus: key not known"},
        {6, "[UNITS] ID001: order \"Guard\"\""},          {7, "[UNITS] ID002: unit type \"Tank[x]\""},
        {8, "Syntax error: ID003 Harkonnen"},
        {9, "[UNITS] ID004: house \"Nobody\""},           {10, "[FOO]: section not known"},
        {14, "[CHOAM] Worm: matches no unit type"},       {15, "[BASIC]: the section appears again"},
    };
    for (const auto& [line, part] : expected) {
        bool found = false;
        for (const cLoadWarning& w : loaded.warnings)
            found = found || (w.line == line && w.text().find(part) != std::string::npos);
        EXPECT_TRUE(found) << "line " << line << ": " << part;
    }
    for (const cLoadWarning& w : loaded.warnings)
        EXPECT_NE(w.line, 0u) << w.text();
}

// Each line below reads otherwise for the game than it looks; the load takes
// it as the game does and names the line.
const char* const kReadOtherwise =
    "[UNITS]\r\n"                                           // 1
    ";ID038=Ordos,Soldier,256,100,64,Guard\r\n"             // 2
    "#ID040=Ordos,Soldier,256,101,64,Guard\r\n"             // 3
    "ID041=Ordos,Soldier,256,102,64,Guard ; tail\r\n"       // 4
    "ID042=Atreides, Tank,256,103,64,Guard\r\n"             // 5
    "[Ordos]\r\n"                                           // 6
    "Credits=\"1000\"\r\nBrain=CPU\r\nMaxUnit=20\r\nCredits=5\r\n" // 7-10
    "[REINFORCEMENTS]\r\n"                                  // 11
    ";2=Ordos,Soldier,North,5\r\n"                          // 12
    "1=Ordos,Soldier,North,7\r\n"                           // 13
    "[TEAMS]\r\n ;1=Ordos,Normal,Foot,1,2\r\n"              // 14, 15
    "[STRUCTURES]\r\n"                                      // 16
    ";ID001=Ordos,Silo,256,600\r\n"                         // 17
    "ID002=Ordos,Silo,256,500,"                              // 18: 143 characters
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
    "ID003=Ordos,Silo,256,700\r\n"
    "[units]\r\nID050=Ordos,Soldier,256,104,64,Guard\r\n"; // 19, 20

TEST_F(cScenarioTest, LinesTheGameReadsOtherwiseAreReadAsItDoesAndWarned) {
    const cScenario& s = load(kReadOtherwise);
    EXPECT_EQ(house(2).units.size(), 2u) << "ID040 and ID041";
    // ID042 names " Tank" with a leading blank and is refused, so Atreides has no unit.
    EXPECT_TRUE(house(1).units.empty());
    // The first Credits wins and its quoted value reads 0; the later Credits=5 is ignored.
    EXPECT_EQ(house(2).credits, 0);
    EXPECT_EQ(house(2).structures.size(), 2u) << "ID002 and ID003 from the split line";
    ASSERT_EQ(s.reinforcements.size(), 1u);
    EXPECT_EQ(s.reinforcements[0].time, 7);
    // " ;1=" is still a comment for the game, even after the blank.
    EXPECT_TRUE(s.teams.empty());
    const std::pair<size_t, const char*> expected[] = {
        {2, "[UNITS]: `;ID038=Ordos,Soldier,256,100,64,Guard` is a comment for the game: no Ordos Soldier is created"},
        {5, "[UNITS] ID042: unit type \" Tank\" matches no unit type: the game does not trim the blanks around a name "
            "in a list; not loaded"},
        {7, "[Ordos] Credits: `Credits=\"1000\"` reads 0: quotes are ordinary characters for the game"},
        {10, "[Ordos] Credits: the key appears again; the game reads the value of line 7"},
        {12, "[REINFORCEMENTS]: `;2=Ordos,Soldier,North,5` is a comment for the game: not delivered in 1.0; v1.07 as "
             "OpenDUNE reads it delivers it into slot 0"},
        {15, "[TEAMS]: `;1=Ordos,Normal,Foot,1,2` is a comment for the game: no team is formed"},
        {17, "[STRUCTURES]: `;ID001=Ordos,Silo,256,600` is a comment for the game: no Ordos Silo is built"},
        {18, "the line is longer than 119 characters: the game reads the rest from character 120 on as a line of its own"},
        {19, "[units]: the section appears again; only its first appearance is read"},
    };
    for (const auto& [line, part] : expected) {
        bool found = false;
        for (const cLoadWarning& w : loaded.warnings)
            found = found || (w.line == line && w.text().find(part) != std::string::npos);
        EXPECT_TRUE(found) << "line " << line << ": " << part;
    }
}

// v1.07 as OpenDUNE reads a scenario has no comments: ";2=" is a key, slot 0.
TEST_F(cScenarioTest, TheNoCommentsDialectReadsCommentedKeysAsKeys) {
    // The same text as the previous test, read in the dialect without comments.
    loaded = game.game().loader().fromBytes(std::vector<uint8_t>(kReadOtherwise, kReadOtherwise + strlen(kReadOtherwise)),
                                            cScenarioSource::Kind::IniFile, eIniDialect::noComments);
    scenario = loaded.scenario.get();
    ASSERT_EQ(scenario->reinforcements.size(), 2u);
    // The key is kept as written, semicolon and all.
    EXPECT_EQ(scenario->reinforcements[0].key, ";2");
    EXPECT_TRUE(warned("line 12: [REINFORCEMENTS] ;2: v1.07 as OpenDUNE reads it delivers it into slot 0"));
    // " ;1=" in [TEAMS] now forms a team as well.
    EXPECT_EQ(scenario->teams.size(), 1u);
    EXPECT_FALSE(warned("is a comment for the game"));
}

TEST_F(cScenarioTest, MostNegativeNumberReadsWithoutOverflow) {
    // The magnitude 2147483648 is one past INT_MAX, so only a reader that never holds it as a
    // positive int gets INT_MIN; CursorPos checks the value one above.
    load("[BASIC]\r\nTimeOut=-2147483648\r\nCursorPos=-2147483647\r\n");
    EXPECT_EQ(scenario->timeOut, std::numeric_limits<int>::min());
    EXPECT_EQ(scenario->cursorPos, -2147483647);
}

TEST_F(cScenarioTest, GenKeys) {
    // GEN0 and GEN are taken as the long form and lack fields; GEN00 is the long form with its
    // health of 300 and loads; GEN4096 is past the last cell, 4095.
    load("[STRUCTURES]\r\nGEN0=Harkonnen,Slab\r\nGEN=Harkonnen,Slab\r\nGEN00=Harkonnen,Keep,300,5\r\nGEN4096=Harkonnen,Slab\r\n");
    ASSERT_EQ(house(0).structures.size(), 1u) << "GEN followed by 0 or by nothing is the long form";
    EXPECT_EQ(house(0).structures.begin()->second->health, 300);
    EXPECT_TRUE(warned("[STRUCTURES] GEN0: has 2 fields, a structure needs 4; not loaded"));
    EXPECT_TRUE(warned("[STRUCTURES] GEN4096: position 4096 is off the map"));
}

TEST_F(cScenarioTest, StructureReachingPastTheMapKeepsItsCellsOnTheMap) {
    // The keep laid at 4030 would run past the last cell, 4095.
    load("[STRUCTURES]\r\nID000=Harkonnen,Keep,256,4030\r\n");
    EXPECT_TRUE(warned("[STRUCTURES] ID000: the structure reaches past the edge of the map"));
    ASSERT_EQ(house(0).structures.size(), 1u);
    // Its cells are clipped to the map rather than dropped, so cell 4095 points at the keep.
    EXPECT_EQ(scenario->grid().at(4095)->occupant, house(0).structures.begin()->second.get());
}

TEST_F(cScenarioTest, GenTypeOnCellZeroSurvivesSaving) {
    // GEN0 reads as the long form (see GenKeys), so a slab on cell 0 must be saved in a form that
    // still reloads to cell 0.
    load("[STRUCTURES]\r\nID000=Harkonnen,Slab,256,0\r\n");
    load(iniText());
    ASSERT_EQ(house(0).structures.size(), 1u);
    EXPECT_EQ(house(0).structures.begin()->second->position, 0);
}

// The short form holds no health, so a damaged wall keeps the long one; two
// walls on one cell cannot share a short key.
TEST_F(cScenarioTest, GenFormOnlyWhereItHoldsTheWall) {
    // The wall with health 100 cannot lose its health to the short form, and GEN1300 and ID001
    // share cell 1300, so they cannot share one GEN key; all three must survive a save and reload.
    load("[STRUCTURES]\r\nID000=Harkonnen,Wall,100,1234\r\nGEN1300=Harkonnen,Wall\r\nID001=Harkonnen,Wall,256,1300\r\n");
    load(iniText());
    ASSERT_EQ(house(0).structures.size(), 3u);
    EXPECT_EQ(house(0).structures.begin()->second->health, 100);
}

TEST_F(cScenarioTest, NamesThatMatchNothingAreNotLoaded) {
    struct Case {
        const char* section;
        const char* line;
        const char* warning;
    };
    const Case cases[] = {
        {"UNITS", "ID1=Nobody,Tank,256,10,0,Guard", "[UNITS] ID1: house \"Nobody\" matches no house; not loaded"},
        {"UNITS", "ID1=Harkonnen,Devistator,256,10,0,Guard", "unit type \"Devistator\" matches no unit type"},
        {"UNITS", "ID1=Harkonnen,Tank,256,10,0,Sleep", "order \"Sleep\" matches no order"},
        {"UNITS", "ID1=Harkonnen, Tank,256,10,0,Guard", "unit type \" Tank\""},
        {"UNITS", "ID1=Harkonnen,Tank,256,5000,0,Guard", "position 5000 is off the map"},
        {"UNITS", "ID1=Harkonnen,Tank,256,10,0", "has 5 fields, a unit needs 6; not loaded"},
        {"STRUCTURES", "ll4=Harkonnen", "[STRUCTURES] ll4: has 1 field, a structure needs 4; not loaded"},
        {"STRUCTURES", "GEN5=Harkonnen,Hut", "structure type \"Hut\" matches no structure type"},
        {"STRUCTURES", "GEN5=Nobody,Slab", "house \"Nobody\""},
        {"TEAMS", "1=Nobody,Normal,Foot,1,2", "[TEAMS] 1: house \"Nobody\""},
        {"TEAMS", "1=Harkonnen,Normal,Foot,1", "has 4 fields, a team needs 5"},
        {"REINFORCEMENTS", "1=Harkonnen,Devistator,Homebase,21", "unit type \"Devistator\""},
        {"REINFORCEMENTS", "1=Nobody,Tank,Homebase,21", "house \"Nobody\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const cScenario& s = load(std::string("[") + c.section + "]\r\n" + c.line + "\r\n");
        EXPECT_TRUE(warned(c.warning)) << (loaded.warnings.empty() ? "no warning" : warnings().front());
        // Nothing from any of the four sections may be loaded for a refused line.
        EXPECT_EQ(house(0).units.size() + house(0).structures.size() + s.teams.size() + s.reinforcements.size(), 0u);
    }
}

TEST_F(cScenarioTest, OtherFallbacksStayWithAWarning) {
    // Unknown names here fall back rather than refuse: the action becomes Normal (0), the movement
    // stays as written and "x" reads as 0.
    const cScenario& s = load("[TEAMS]\r\n1=Harkonnen,Dance,Hover,x,3\r\n");
    ASSERT_EQ(s.teams.size(), 1u);
    EXPECT_EQ(s.teams[0].action, 0);
    EXPECT_EQ(s.teams[0].movement, "Hover");
    EXPECT_EQ(s.teams[0].minUnits, 0);
    EXPECT_TRUE(warned("team action \"Dance\" matches no team action; read as \"Normal\""));
    EXPECT_TRUE(warned("minimum \"x\" is not a number; read as 0"));
}

// A value the game's 16-bit fields cannot hold as written is warned of, read
// as the game reads it, and saved back as written while nobody changes it.
TEST_F(cScenarioTest, ValuesBeyondSixteenBitsOrNoNumberAreWarnedAndKept) {
    // 999999 - 15 * 65536 = 16959; 70000 - 65536 = 4464 for both MaxUnit and health.
    const std::string text = "[MAP]\r\nSeed=abc\r\n"
                             "[Atreides]\r\nCredits=999999\r\nBrain=Human\r\nMaxUnit=70000\r\n"
                             "[UNITS]\r\nID001=Atreides,Tank,70000,900,64,Guard\r\n";
    const cScenario& s = load(text);
    EXPECT_EQ(s.seed, 0);
    EXPECT_EQ(house(1).credits, 16959);
    EXPECT_EQ(house(1).maxUnit, 4464);
    EXPECT_TRUE(warned("[MAP] Seed: \"abc\" is not a number; read as 0"));
    EXPECT_TRUE(warned("Credits: 999999 does not fit 16 bits (the low 16 bits are 16959); read as 16959"));
    EXPECT_TRUE(warned("MaxUnit: 70000 does not fit 16 bits"));
    EXPECT_TRUE(warned("health 70000 does not fit 16 bits (the low 16 bits are 4464); read as 4464"));
    // With the source text, the writer gives back the lines as written, not the values as read.
    EXPECT_EQ(cScenarioIniWriter(game.game().names()).text(s, loaded.text.get()), text);
}

TEST_F(cScenarioTest, LetterCaseFallbackAndMissingMaxUnit) {
    // Section and key names differ only in letter case here; MaxUnits is a different key, not a
    // case variant.
    load("[atreides]\r\nBrain=Human\r\nMAxUnit=25\r\n"
         "[Harkonnen]\r\nQuota=0\r\nCredits=300\r\nBrain=CPU\r\nMaxUnits=20\r\n"
         "[Ordos]\r\nCredits=5\r\n"
         "[map]\r\nseed=12\r\n");
    EXPECT_EQ(house(1).maxUnit, 25);
    EXPECT_EQ(house(1).brain, "Human");
    EXPECT_TRUE(warned("[Atreides]: read from the section \"atreides\""));
    EXPECT_TRUE(warned("[Atreides] MaxUnit: read from the key \"MAxUnit\""));
    // MaxUnits does not count, so Harkonnen takes the default of 39, which the fresh form then
    // writes out.
    EXPECT_EQ(house(0).maxUnit, 39) << "the game's default for a house section without MaxUnit";
    EXPECT_TRUE(warned("[Harkonnen] MaxUnits: key \"MaxUnits\" is not \"MaxUnit\"; MaxUnit read as the game's default 39"));
    // Ordos has neither Brain nor MaxUnit, so it gets no MaxUnit and stays out of the save.
    EXPECT_EQ(house(2).maxUnit, 0) << "no Brain: the house stays unwritten";
    EXPECT_TRUE(warned("[Ordos]: no \"MaxUnit\" and no \"Brain\""));
    EXPECT_EQ(scenario->seed, 12);
    const std::string saved = iniText();
    EXPECT_NE(saved.find("[Harkonnen]\r\nQuota=0\r\nCredits=300\r\nBrain=CPU\r\nMaxUnit=39\r\n"), std::string::npos);
    EXPECT_NE(saved.find("[Atreides]\r\n"), std::string::npos) << "saving writes the exact names";
}

TEST_F(cScenarioTest, UnknownSectionsKeysAndRepeatsAreReported) {
    // Colour and [EXTRA] are reported, not dropped from the file; the two ID1 lines both load.
    load("[BASIC]\r\nColour=3\r\n[EXTRA]\r\nA=1\r\n[UNITS]\r\nID1=Harkonnen,Tank,256,10,0,Guard\r\nID1=Harkonnen,Tank,256,11,0,Guard\r\n");
    EXPECT_TRUE(warned("[BASIC] Colour: key not known here; not read; kept in the file as written"));
    EXPECT_TRUE(warned("[EXTRA]: section not known; not read; kept in the file as written"));
    EXPECT_TRUE(warned("[UNITS] ID1: the key name repeats an earlier key"));
    EXPECT_EQ(house(0).units.size(), 2u) << "both keys yield the first key's value, as in the game";
}

// Each warning says what kind of thing it tells of, and for an unknown name
// the name as written: the checker goes by these, not by the words.
TEST_F(cScenarioTest, WarningsCarryTheirKind) {
    const struct {
        const char* text;
        eLoadWarningKind kind;
        const char* name;
    } cases[] = {
        {"[UNITS]\r\nID001=Harkonnen,Hovercraft,256,2000,64,Guard\r\n", eLoadWarningKind::unknownName, "Hovercraft"},
        {"[TEAMS]\r\n1=Harkonnen,Sneaky,Foot,2,4\r\n", eLoadWarningKind::unknownName, "Sneaky"},
        {"[Atreides]\r\nBrain=CPU\r\nMaxUnits=5\r\n", eLoadWarningKind::unknownName, "MaxUnits"},
        {"[CHOAM]\r\nThopter=3\r\n", eLoadWarningKind::unknownName, "Thopter"},
        {"[SECRET]\r\nA=1\r\n", eLoadWarningKind::unknownName, "SECRET"},
        {"[UNITS]\r\n;ID001=Harkonnen,Tank,256,2000,64,Guard\r\n", eLoadWarningKind::gameReading, ""},
        {"[Atreides]\r\nCredits=\"1000\"\r\nBrain=CPU\r\nMaxUnit=5\r\n", eLoadWarningKind::gameReading, ""},
        {"[BASIC]\r\nTimeOut=1\r\n[BASIC]\r\nTimeOut=2\r\n", eLoadWarningKind::gameReading, ""},
        {"[UNITS]\r\nID001=Harkonnen,Tank,256\r\n", eLoadWarningKind::unreadable, ""},
        {"[BASIC]\r\nno equals sign\r\n", eLoadWarningKind::unreadable, ""},
    };
    for (const auto& c : cases) {
        load(c.text);
        // Each case is built to raise exactly one warning, so the kind and name checked are that
        // warning's.
        ASSERT_EQ(loaded.warnings.size(), 1u) << c.text;
        EXPECT_EQ(loaded.warnings[0].kind, c.kind) << c.text;
        EXPECT_EQ(loaded.warnings[0].name, c.name) << c.text;
    }
}

// A saved file read back saves as itself. An entry the game reads from no
// line of its own was once added again on every save: one after a lone
// carriage return, one under a key the game shortens, one in the rest of a
// line longer than the game reads.
TEST_F(cScenarioTest, SavingWhatWasSavedChangesNothingWhateverTheLines) {
    // 27 characters of the first entry and 92 blanks make 119, so "1=" starts at character 120,
    // where the game begins a new line.
    const std::string longLine = "0=Harkonnen,Tank,Homebase,5" + std::string(92, ' ') + "1=Harkonnen,Tank,Homebase,6\r\n";
    // Lone carriage returns, a 34-character key, and a line over 119 characters: each leaves an
    // entry the game reads from no line of its own.
    for (const std::string text : {std::string("[TEAMS]\r=Harkonnen,,T,,"),
                                   std::string("[UNITS]\rID001=Harkonnen,Tank,256,2000,64,Guard\r"),
                                   std::string("[BASIC]\r\rTimeOut=3\r\n[TEAMS]\n1=Harkonnen,Normal,Foot,2,4\r"),
                                   "[TEAMS]\r\n" + std::string(34, 'A') + "=Harkonnen,Normal,Foot,2,4\r\n",
                                   "[REINFORCEMENTS]\r\n" + longLine}) {
        load(text);
        // With its source text, the first save must reproduce the input exactly.
        const std::string saved = cScenarioIniWriter(game.game().names()).text(*scenario, loaded.text.get());
        EXPECT_EQ(saved, text);
        // The saved text loaded again must save the same, so no entry is added on each round.
        load(saved);
        EXPECT_EQ(cScenarioIniWriter(game.game().names()).text(*scenario, loaded.text.get()), saved);
    }
}

TEST_F(cScenarioTest, ListEntriesOffTheMapAreWarned) {
    // 70000 keeps its low 16 bits, 4464, which like 4096 is past cell 4095; "Field=," holds only
    // empty entries.
    const cScenario& s = load("[MAP]\r\nBloom=5,70000,4096\r\nField=,\r\n");
    EXPECT_TRUE(warned("[MAP] Bloom: entry \"4096\" is off the map; skipped"));
    EXPECT_TRUE(warned("[MAP] Bloom: entry \"70000\" is off the map")) << "its low 16 bits, 4464, are off the map too";
    EXPECT_EQ(s.bloomList, "5,70000,4096") << "the text is kept as written";
}

TEST_F(cScenarioTest, LoadFromDiskOrArchive) {
    TempDir dir;
    const std::string path = dir.write("MINE.INI", std::string("[MAP]\r\nSeed=9\r\n"));
    const cScenarioLoader loader = game.game().loader();
    EXPECT_EQ(loader.load({cScenarioSource::Kind::IniFile, path}).scenario->seed, 9);
    // A missing file on disk is checked against the broader formats::Exception, a missing archive
    // member against formats::FileException.
    EXPECT_THROW(loader.load({cScenarioSource::Kind::IniFile, (dir.path() / "NONE.INI").string()}),
                 formats::Exception);
    EXPECT_THROW(loader.load({cScenarioSource::Kind::GameArchive, "NONE.INI"}), formats::FileException);
}

TEST_F(cScenarioTest, SaveFailureSaysWhyAndKeepsTheFile) {
    TempDir dir;
    const std::string path = dir.write("SCEN.INI", std::string("old"));
    load("[MAP]\r\nSeed=3\r\n");
    cSession& session = game.session();
    // The session takes the scenario, leaving `loaded.scenario` moved from, so `scenario` must be
    // pointed at the session's document.
    session.replaceDocument(std::move(loaded.scenario), {});
    scenario = &session.document();
    // Any change applied through the session must mark the document as modified.
    session.apply(cSetBasics{{}, {}, {}, 7});
    EXPECT_TRUE(scenario->modified());
    // The directory "missing" does not exist, so the save must throw.
    EXPECT_THROW(session.save((dir.path() / "missing" / "SCEN.INI").string()), formats::FileException);
    EXPECT_TRUE(scenario->modified()) << "a failed save leaves the changes unsaved";
    session.save(path);
    EXPECT_FALSE(scenario->modified());
    const std::vector<uint8_t> saved = readWholeFile(path);
    // The file written is the writer's text for the document and the session's source text.
    EXPECT_EQ(std::string(saved.begin(), saved.end()), cScenarioIniWriter(game.game().names()).text(*scenario, session.sourceText().get()));
}

} // namespace

namespace {

// Opens through a session, with a TempDir for the files it writes.
class LoadScenario : public ::testing::Test {
protected:
    fixtures::GameState game;
    TempDir dir;
};

TEST_F(LoadScenario, SourceThatCannotBeReadLeavesTheCurrentScenario) {
    // The scenario kept across the failed opens: seed 4 and one Harkonnen tank on cell 10.
    const std::string path = dir.write("A.INI", std::string("[MAP]\r\nSeed=4\r\n[UNITS]\r\nID1=Harkonnen,Tank,256,10,0,Guard\r\n"));
    cSession& session = game.session();
    session.open({cScenarioSource::Kind::IniFile, path});
    const cScenario* before = &session.document();
    using Kind = cScenarioSource::Kind;
    // A missing disk file, a missing archive member and a directory given as an Amiga file.
    for (const cScenarioSource& source : {cScenarioSource{Kind::IniFile, (dir.path() / "none.ini").string()},
                                          cScenarioSource{Kind::GameArchive, "NONE.INI"},
                                          cScenarioSource{Kind::AmigaFile, dir.path().string()}}) {
        SCOPED_TRACE(source.name);
        EXPECT_THROW(session.open(source), formats::FileException);
        // The same object, not just an equal one: the failed open must not replace the document.
        EXPECT_EQ(&session.document(), before);
        EXPECT_EQ(session.source().name, path);
        const cHouse& house = session.document().house(0);
        EXPECT_EQ(house.units.size(), 1u);
        // Cell 10 still points at the tank, so the map was not rebuilt or cleared either.
        EXPECT_EQ(session.document().grid().at(10)->occupant, house.units.begin()->second.get());
    }
}

TEST_F(LoadScenario, KindChoosesTheReader) {
    // The test asserts that these bytes open as an Amiga scenario with seed 9.
    const std::string amiga = dir.write("A.AMI", std::vector<uint8_t>{1, 'S', 0, 9, 0xFF, 0});
    cSession& session = game.session();
    session.open({cScenarioSource::Kind::AmigaFile, amiga});
    EXPECT_EQ(session.document().seed, 9);
    EXPECT_EQ(session.source().kind, cScenarioSource::Kind::AmigaFile);
    // Opening an archive scenario replaces the Amiga one; a fresh open is unmodified.
    session.open({cScenarioSource::Kind::GameArchive, DemoDataSet::scenarioNames[0]});
    EXPECT_NE(session.document().seed, 9);
    EXPECT_FALSE(session.document().modified());
}

} // namespace

namespace {

using LoadRefusal = LoadScenario;

// Binary content that the INI reader must refuse as such.
const std::vector<uint8_t> kPngStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
// Opens to seed 4 with one Harkonnen tank, as in LoadScenario.
const std::string kIniText = "[MAP]\r\nSeed=4\r\n[UNITS]\r\nID1=Harkonnen,Tank,256,10,0,Guard\r\n";

// A file that is no scenario of the form asked for is refused with the
// file's name and the reason, and the open scenario stays.
TEST_F(LoadRefusal, NoScenarioIsRefusedWithItsReason) {
    using Kind = cScenarioSource::Kind;
    cSession& session = game.session();
    // Opened first, so each refusal can be shown to leave it open.
    session.open({Kind::IniFile, dir.write("KEPT.INI", kIniText)});
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        Kind kind;
        const char* reason;
    } cases[] = {
        {"picture.png", kPngStart, Kind::IniFile, "binary data"},
        {"notes.txt", {'h', 'e', 'l', 'l', 'o', '\n', '[', 'x', ']', '\n'}, Kind::IniFile, "none of the sections"},
        {"empty.ini", {}, Kind::IniFile, "empty"},
        {"scenario.ini", std::vector<uint8_t>(kIniText.begin(), kIniText.end()), Kind::AmigaFile, "INI"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        const std::string path = dir.write(example.name, example.bytes);
        try {
            session.open({example.kind, path});
            // Reached only if the open did not throw.
            ADD_FAILURE() << "loaded";
        } catch (const formats::FileException& refused) {
            // The message must name the file and give the reason listed with it.
            EXPECT_NE(refused.message.find(example.name), std::string::npos) << refused.message;
            EXPECT_NE(refused.message.find(example.reason), std::string::npos) << refused.message;
        }
        EXPECT_EQ(session.document().house(0).units.size(), 1u);
        EXPECT_NE(session.source().name.find("KEPT.INI"), std::string::npos);
    }
}

// A file on disk is read in the form its content shows.
TEST_F(LoadRefusal, FilesAreReadInTheFormTheirContentShows) {
    using Kind = cScenarioSource::Kind;
    cSession& session = game.session();
    const std::string amiga = dir.write("SCENARIO", std::vector<uint8_t>{1, 'S', 0, 9, 0xFF, 0});
    // openFile takes no kind: the reader is chosen from the bytes, whatever the file is named.
    session.openFile(amiga);
    EXPECT_EQ(session.document().seed, 9);
    EXPECT_EQ(session.source().kind, Kind::AmigaFile);
    session.openFile(dir.write("lower.ini", kIniText));
    EXPECT_EQ(session.document().seed, 4);
    EXPECT_EQ(session.source().kind, Kind::IniFile);
    try {
        session.openFile(dir.write("picture.png", kPngStart));
        ADD_FAILURE() << "loaded";
    } catch (const formats::FileException& refused) {
        EXPECT_NE(refused.message.find("picture.png"), std::string::npos) << refused.message;
        // The message says both readers were tried.
        EXPECT_NE(refused.message.find("nor is it an Amiga scenario"), std::string::npos) << refused.message;
    }
    // The refused file leaves lower.ini's scenario open.
    EXPECT_EQ(session.document().seed, 4);
    // Lines ended by carriage returns alone, as old Macintosh editors wrote them.
    session.openFile(dir.write("mac.ini", "; notes\r[MAP]\rSeed=6\r"));
    // A comment and lines ended by '\r' alone still read, with the seed found under [MAP].
    EXPECT_EQ(session.document().seed, 6);
}

} // namespace
