#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class cEditor;
class cEditorPreload;
class wxWindow;

// Finds the folder with the game's files at start-up: the folder named on the
// command line (alone, when there is one), else "data" in the working folder
// and then the folder of the last successful start. When none holds the
// game, the user is told which files are needed and picks a folder or quits.
class cGameFolderSearch {
public:
    static constexpr const char* configKey = "/Files/GameFolder";

    // The folders to try, in order.
    static std::vector<std::string> candidates(const std::optional<std::string>& given,
                                               const std::string& remembered);
    // Starts the editor on the first candidate that holds the game, asking the
    // user when none does; null when the user quits. The folder it started
    // on is remembered for the next start. A folder `preload` loads is taken
    // from it.
    static std::unique_ptr<cEditor> start(const std::vector<std::string>& candidates,
                                          cEditorPreload* preload = nullptr);

private:
    // "Choose Folder..." or "Quit": the chosen folder, or nothing.
    static std::optional<std::string> askForFolder(const std::string& whatFailed, const std::string& title);
};
