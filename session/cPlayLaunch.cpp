/*
 * Works out which house a play launch uses and gets the play folder ready. One function finds the
 * human house of a scenario, one matches a house typed as a letter or name, and one lists the
 * houses that have scenario slots, each returning upper-case letters. prepare writes the session's
 * current document, with its source text, into the folder and then returns the DOSBox command.
 * None of the functions keeps state between calls.
 */
#include "session/cPlayLaunch.h"

#include "edit/cHouseSettings.h"
#include "formats/PakFile.h"
#include "game/cGameNames.h"
#include "game/cGameTables.h"
#include "game/cHouseType.h"
#include "io/cScenarioIniWriter.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cPlayFolder.h"
#include "session/cSession.h"

#include <cctype>

namespace {
// Only the first character counts, so callers must rule out an empty letter first. The cast
// through unsigned char keeps toupper's argument in its defined range.
char upperLetter(const std::string& letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter.front())));
}
} // namespace

std::optional<char> cPlayLaunch::humanHouseLetter(const cScenario& scenario) {
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = scenario.house(index);
        // Houses are scanned in index order, so the lowest-indexed human house wins. A house
        // without a type, or whose type has no letter, is passed over.
        if (cHouseSettings::isHumanBrain(house.brain) && house.houseType && !house.houseType->letter.empty())
            return upperLetter(house.houseType->letter);
    }
    return std::nullopt;
}

std::optional<char> cPlayLaunch::houseLetterOf(cGameData& game, const std::string& house) {
    for (int index = 0; index < cGameNames::houseCount; ++index) {
        const cHouseType* type = game.tables().houseType(static_cast<uint16_t>(index));
        // Types with no letter are skipped: they could not match by letter, and upperLetter needs
        // a character.
        if (type->letter.empty())
            continue;
        // A match on either the letter or the full name counts, compared in lower case, so the
        // typed text may be in any case.
        if (lowercaseName(house) == lowercaseName(type->letter) || lowercaseName(house) == lowercaseName(type->name))
            return upperLetter(type->letter);
    }
    return std::nullopt;
}

std::vector<std::pair<char, std::string>> cPlayLaunch::scenarioHouses(cGameData& game) {
    std::vector<std::pair<char, std::string>> houses;
    for (int index = 0; index < cGameNames::houseCount; ++index) {
        const cHouseType* type = game.tables().houseType(static_cast<uint16_t>(index));
        // The letter must be one the scenario file naming accepts as a house. Rows come in table
        // order.
        if (!type->letter.empty() && cScenarioFileName::isScenarioHouse(upperLetter(type->letter)))
            houses.emplace_back(upperLetter(type->letter), type->name);
    }
    return houses;
}

std::vector<std::string> cPlayLaunch::prepare(cSession& session, const cPlayFolder& folder,
                                              const cScenarioFileName& slot, const std::string& dosboxPath) {
    // The INI text comes from the session's document as it stands, unsaved edits included. The
    // folder is prepared before the command is built.
    folder.prepare(slot, cScenarioIniWriter(session.game().names()).text(session.document(), session.sourceText().get()));
    return folder.command(dosboxPath);
}
