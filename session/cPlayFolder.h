#pragma once

#include "game/cScenarioFileName.h"

#include <filesystem>
#include <string>
#include <vector>

// The folder a play test runs in: the files of the complete game from the
// user's game folder, the scenario as a loose SCEN<house><number>.INI (which
// the game opens before the archive member of that name) and a DOSBox
// configuration that starts the game in it. The game folder is only read: the
// read-only data (archives, the executable) are linked, everything else (its
// options, saved games) is copied, so whatever the game writes lands here.
// The folder is made anew on each preparation.
//
// Failures throw formats::Exception (location "play") naming the missing file
// or the folder in the way; nothing is written before every check has passed.
class cPlayFolder {
public:
    // The name of the DOSBox configuration inside the folder.
    static const char* const configName;

    cPlayFolder(std::filesystem::path gameFolder, std::filesystem::path folder);

    // The play folder under the user's cache folder: $XDG_CACHE_HOME/halvex/play,
    // or ~/.cache/halvex/play when XDG_CACHE_HOME is unset or not absolute.
    // Null arguments stand for unset variables; throws when neither gives a folder.
    static std::filesystem::path defaultLocation(const char* xdgCacheHome, const char* home);

    // The files of the complete game missing from the game folder (matched in
    // any case), in the order the game's release lists them.
    std::vector<std::string> missingGameFiles() const { return missingGameFiles(mGameFolder); }
    static std::vector<std::string> missingGameFiles(const std::filesystem::path& gameFolder);

    // Makes the folder anew with the scenario text written as `slot`'s file.
    void prepare(const cScenarioFileName& slot, const std::string& scenarioText) const;

    // The words of the command that starts the game in the folder.
    std::vector<std::string> command(const std::string& dosboxProgram) const;

    // What the player should know about the slot: which mission plays it and
    // that the mission counter, not the file number, sets the tech level.
    static std::string slotExplanation(const cScenarioFileName& slot);

    const std::filesystem::path& folder() const { return mFolder; }

private:
    void checkBeforeWriting() const;
    void checkFoldersApart() const;
    void makeEmptyFolder() const;
    void bringGameFiles(const cScenarioFileName& slot) const;
    void writeConfig() const;

    std::filesystem::path mGameFolder;
    std::filesystem::path mFolder;
};
