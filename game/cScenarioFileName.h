#pragma once

#include <optional>
#include <string>

// The name the game opens a scenario by, "SCEN" + house letter + three-digit
// file number + ".INI", and how file numbers map onto the mission counter.
// Only the Harkonnen, Atreides and Ordos (H, A, O) have scenarios of their own,
// numbered 1 to 22. Mission 1 is file 1 and mission 9 file 22; missions 2 to 8
// have the files (mission - 2) * 3 + 2 + i, i being the region picked on the
// planet map among that mission's group.
class cScenarioFileName {
public:
    static constexpr int firstMission = 1;
    static constexpr int lastMission = 9;
    static constexpr int lastNumber = 22;

    // The name in any case, or nothing when it is no scenario the game opens.
    static std::optional<cScenarioFileName> parse(const std::string& fileName);
    // The mission counter at which the game plays the file a path or archive
    // member name ends in; nothing when it is no scenario the game opens.
    static std::optional<int> missionOf(const std::string& path);
    // The first file of a mission; throws std::out_of_range for a house other
    // than H, A or O or a mission outside 1 to 9.
    static cScenarioFileName firstOfMission(char houseLetter, int mission);
    // Whether the game ever opens a member of SCENARIO.PAK of this name (in any
    // case): the 66 scenarios and REGIONA.INI, REGIONH.INI and REGIONO.INI.
    static bool gameOpensArchiveMember(const std::string& memberName);
    // Whether the house has scenarios of its own.
    static bool isScenarioHouse(char houseLetter);

    // The mission counter at which the game plays this file.
    int mission() const;
    // "SCENA005.INI"
    std::string text() const;

    char houseLetter() const { return mHouseLetter; }
    int number() const { return mNumber; }

private:
    cScenarioFileName(char houseLetter, int number) : mHouseLetter(houseLetter), mNumber(number) {}

    char mHouseLetter;
    int mNumber;
};
