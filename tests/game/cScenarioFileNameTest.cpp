/*
 * Tests cScenarioFileName, which parses SCEN names of a letter, three digits and .INI, maps a file
 * number to its mission and back, and decides which archive member names the game opens. Parsing
 * ignores letter case. missionOf accepts a full path with either kind of slash but refuses a name
 * with more path after it. firstOfMission throws std::out_of_range for missions outside 1 to 9 and
 * for the F letter, and gameOpensArchiveMember accepts 69 names across seven letters.
 */
#include "game/cScenarioFileName.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(cScenarioFileName, MissionOfEachFileNumber) {
    const struct {
        const char* name;
        int mission;
    } cases[] = {
        {"SCENA001.INI", 1}, {"SCENH002.INI", 2}, {"SCENO004.INI", 2}, {"scena005.ini", 3}, {"SCENA007.INI", 3},
        {"SCENH008.INI", 4}, {"SCENO017.INI", 7}, {"SCENA019.INI", 7}, {"SCENA020.INI", 8}, {"ScenA021.Ini", 8},
        {"SCENA022.INI", 9},
    };
    for (const auto& c : cases) {
        std::optional<cScenarioFileName> name = cScenarioFileName::parse(c.name);
        ASSERT_TRUE(name) << c.name;
        EXPECT_EQ(name->mission(), c.mission) << c.name;
    }
}

TEST(cScenarioFileName, MissionOfAPathOrMember) {
    EXPECT_EQ(cScenarioFileName::missionOf("/home/me/mods/scenh013.ini"), 5);
    EXPECT_EQ(cScenarioFileName::missionOf("C:\\DUNE2\\SCENO022.INI"), 9);
    EXPECT_EQ(cScenarioFileName::missionOf("SCENA001.INI"), 1);
    // SCENA023.INI is refused because 22 is the last number with a mission, and SCENF002.INI
    // because of its letter.
    for (const char* none : {"", "mine.ini", "/SCENA001.INI/x", "SCENF002.INI", "SCENA023.INI"})
        EXPECT_FALSE(cScenarioFileName::missionOf(none)) << none;
}

TEST(cScenarioFileName, FirstFileOfEachMissionAndBack) {
    // The lowest file number of missions 1 to 9; mission 1 has only number 1, and mission 9 starts
    // at 22.
    const int firstNumbers[] = {1, 2, 5, 8, 11, 14, 17, 20, 22};
    for (int mission = 1; mission <= 9; ++mission) {
        cScenarioFileName name = cScenarioFileName::firstOfMission('O', mission);
        EXPECT_EQ(name.number(), firstNumbers[mission - 1]) << mission;
        EXPECT_EQ(name.mission(), mission);
        // The generated text must parse back to the same number.
        EXPECT_EQ(cScenarioFileName::parse(name.text())->number(), name.number());
    }
    EXPECT_EQ(cScenarioFileName::firstOfMission('A', 3).text(), "SCENA005.INI");
    EXPECT_THROW(cScenarioFileName::firstOfMission('A', 0), std::out_of_range);
    EXPECT_THROW(cScenarioFileName::firstOfMission('A', 10), std::out_of_range);
    EXPECT_THROW(cScenarioFileName::firstOfMission('F', 1), std::out_of_range) << "the Fremen have no scenarios";
}

TEST(cScenarioFileName, OnlyTheSixtyNineNamesOfTheGameAreOpened) {
    int opened = 0;
    // Numbers 0 to 23 go past the valid range at both ends for each of the seven letters, so only
    // accepted names add to the count.
    for (char house : std::string("AHOFSMX"))
        for (int number = 0; number <= 23; ++number) {
            char name[16];
            std::snprintf(name, sizeof name, "SCEN%c%03d.INI", house, number);
            opened += cScenarioFileName::gameOpensArchiveMember(name);
        }
    for (char house : std::string("AHOFSMX"))
        opened += cScenarioFileName::gameOpensArchiveMember(std::string("REGION") + house + ".INI");
    EXPECT_EQ(opened, 69);
    for (const char* other : {"SCENA01.INI", "SCENA0001.INI", "SCENA+01.INI", "SCENA001.TXT", "SCENA001.INI ",
                              "REGIONAA.INI", "REGION.INI", "regiono.ini x", ""})
        EXPECT_FALSE(cScenarioFileName::gameOpensArchiveMember(other)) << other;
    // Lower case is accepted, while the list above shows that any trailing text is not.
    EXPECT_TRUE(cScenarioFileName::gameOpensArchiveMember("regiono.ini"));
}
