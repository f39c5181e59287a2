/*
 * Parses and builds the scenario names the game opens, and maps file numbers to the mission
 * counter and back. A name is uppercased first, then checked for exact length, prefix, extension
 * and house letter, and only then are its digits read. mission and firstOfMission are inverse for
 * each group's first file: number 1 is mission 1, number 22 is mission 9, and the numbers in
 * between fall into groups of three starting at 2. gameOpensArchiveMember accepts scenario names
 * and also the REGION names, which have a house letter but no digits.
 */
#include "game/cScenarioFileName.h"

#include "formats/PakFile.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace {
const std::string kScenarioPrefix = "SCEN";
const std::string kRegionPrefix = "REGION";
const std::string kExtension = ".INI";
const std::string kScenarioHouses = "HAO";
const size_t kDigits = 3;
// Missions 2 to 8 each have a group of up to three regions on the planet map.
const int kFilesPerMission = 3;
const int kFirstGroupedMission = 2;
const int kFirstGroupedNumber = 2;

// The house letter of "<prefix><letter><middle>.INI", or 0 when the name has another form.
char houseLetterBetween(const std::string& name, const std::string& prefix, size_t middleLength) {
    // The length must match exactly: "SCEN" + letter + 3 digits + ".INI" is 12 characters, and
    // "REGION" + letter + ".INI" is 11.
    if (name.size() != prefix.size() + 1 + middleLength + kExtension.size())
        return 0;
    if (name.compare(0, prefix.size(), prefix) != 0 || name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
        return 0;
    // The letter is the character right after the prefix, and it must be one of H, A or O.
    char letter = name[prefix.size()];
    return cScenarioFileName::isScenarioHouse(letter) ? letter : 0;
}

std::optional<int> fileNumber(const std::string& digits) {
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    // The string is all digits and exactly three long here, so stoi cannot fail; "000" and "023"
    // are then rejected by the range check.
    int number = std::stoi(digits);
    if (number < 1 || number > cScenarioFileName::lastNumber)
        return std::nullopt;
    return number;
}
} // namespace

bool cScenarioFileName::isScenarioHouse(char houseLetter) {
    return houseLetter != 0 && kScenarioHouses.find(houseLetter) != std::string::npos;
}

std::optional<cScenarioFileName> cScenarioFileName::parse(const std::string& fileName) {
    // Uppercasing first is what lets a lowercase or mixed-case name parse.
    const std::string name = uppercaseName(fileName);
    char letter = houseLetterBetween(name, kScenarioPrefix, kDigits);
    if (!letter)
        return std::nullopt;
    std::optional<int> number = fileNumber(name.substr(kScenarioPrefix.size() + 1, kDigits));
    if (!number)
        return std::nullopt;
    return cScenarioFileName(letter, *number);
}

std::optional<int> cScenarioFileName::missionOf(const std::string& path) {
    // The folder part is cut at the last slash or backslash, so both separator styles work.
    const size_t folderEnd = path.find_last_of("/\\");
    const std::optional<cScenarioFileName> name =
        parse(folderEnd == std::string::npos ? path : path.substr(folderEnd + 1));
    return name ? std::optional<int>(name->mission()) : std::nullopt;
}

cScenarioFileName cScenarioFileName::firstOfMission(char houseLetter, int mission) {
    if (!isScenarioHouse(houseLetter))
        throw std::out_of_range(std::string("no scenarios for house letter ") + houseLetter);
    if (mission < firstMission || mission > lastMission)
        throw std::out_of_range("no mission " + std::to_string(mission));
    if (mission == firstMission)
        return cScenarioFileName(houseLetter, 1);
    if (mission == lastMission)
        return cScenarioFileName(houseLetter, lastNumber);
    // Worked example: mission 3 gives (3 - 2) * 3 + 2 = 5, and mission 8 gives 20.
    return cScenarioFileName(houseLetter, (mission - kFirstGroupedMission) * kFilesPerMission + kFirstGroupedNumber);
}

bool cScenarioFileName::gameOpensArchiveMember(const std::string& memberName) {
    // A middle length of 0 accepts names like "REGIONA.INI", with the letter directly before the
    // extension.
    return parse(memberName) || houseLetterBetween(uppercaseName(memberName), kRegionPrefix, 0);
}

int cScenarioFileName::mission() const {
    if (mNumber == 1)
        return firstMission;
    if (mNumber == lastNumber)
        return lastMission;
    // Worked example: number 7 gives (7 - 2) / 3 + 2 = 3, and number 21 gives 19 / 3 + 2 = 8.
    // Numbers 2 to 4 all give mission 2.
    return (mNumber - kFirstGroupedNumber) / kFilesPerMission + kFirstGroupedMission;
}

std::string cScenarioFileName::text() const {
    char digits[kDigits + 2];
    // The buffer holds three digits and the terminator with one byte spare, which is enough for
    // numbers 1 to 22.
    std::snprintf(digits, sizeof digits, "%03d", mNumber);
    return kScenarioPrefix + mHouseLetter + digits + kExtension;
}
