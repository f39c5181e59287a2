#pragma once

#include "game/cScenarioFileName.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class cGameData;
class cPlayFolder;
class cScenario;
class cSession;

// Playing the open scenario in the game: the house whose slot it takes, the
// play folder made ready with the scenario as Save would write it (unsaved
// edits included), and DOSBox found. halvex-cli's play command and the
// editor's Play in DOSBox both go through here; each only collects the choice
// and words the hints that fit its own controls.
class cPlayLaunch {
public:
    static constexpr const char* dosboxName = "dosbox";
    // What a user without DOSBox is told to do.
    static constexpr const char* dosboxMissing = "DOSBox is not installed: install the package dosbox";

    // The letter of the first house with Brain=Human (which may be a house
    // without scenarios of its own); nothing when none has it.
    static std::optional<char> humanHouseLetter(const cScenario& scenario);
    // The letter of a house of the game named by its letter or its name, in
    // any case; nothing when the game has no such house.
    static std::optional<char> houseLetterOf(cGameData& game, const std::string& house);
    // The game's houses with scenarios of their own, as (letter, name), in the
    // game's order of houses.
    static std::vector<std::pair<char, std::string>> scenarioHouses(cGameData& game);
    // Makes the folder anew with the session's scenario, as Save would write
    // it now, as the slot's file; the words of the command that starts
    // `dosboxPath` on it. Throws formats::Exception as cPlayFolder::prepare.
    static std::vector<std::string> prepare(cSession& session, const cPlayFolder& folder,
                                            const cScenarioFileName& slot, const std::string& dosboxPath);
};
