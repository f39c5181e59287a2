#pragma once

#include "resources/cStartupFailure.h"

#include <memory>
#include <optional>
#include <string>

class cGameData;
class cSession;
class cSessionRenderers;

// What one run of the editor works on: the game data, the editing session
// on it and the session's renderers. The application's start-up makes it and
// hands it to the main frame by reference.
class cEditor {
public:
    // Loads the game data of the folder and the first scenario. A fatal
    // failure is shown in a "Data not found" message box and gives null.
    // Without its first scenario the editor still starts, on an empty map.
    static std::unique_ptr<cEditor> start(const std::string& dataDirectory);
    // As start, but a fatal failure is handed back in `failure` instead of shown.
    static std::unique_ptr<cEditor> tryStart(const std::string& dataDirectory,
                                             std::optional<cStartupFailure>& failure);
    // As tryStart, but it shows nothing and touches no window, so that it can
    // run on another thread while the toolkit starts: why the first scenario
    // could not be loaded waits for tellFirstScenarioProblem.
    static std::unique_ptr<cEditor> load(const std::string& dataDirectory, std::optional<cStartupFailure>& failure);
    // Shows why the first scenario could not be loaded, if it could not; once.
    void tellFirstScenarioProblem();
    ~cEditor();
    cEditor(const cEditor&) = delete;
    cEditor& operator=(const cEditor&) = delete;

    // "SCEN" + the letter of house 1 + "001.INI".
    std::string firstScenarioName() const;
    // The made-up demo data set marks itself with a DEMO.TXT in its archives.
    bool onDemoData() const;

    cGameData& game() { return *mGame; }
    cSession& session() { return *mSession; }
    cSessionRenderers& renderers() { return *mRenderers; }

private:
    explicit cEditor(std::unique_ptr<cGameData> game);
    void openFirstScenario();

    // Declared in the order they depend on each other, so they go in reverse.
    std::unique_ptr<cGameData> mGame;
    std::unique_ptr<cSession> mSession;
    std::unique_ptr<cSessionRenderers> mRenderers;
    std::string mFirstScenarioProblem;
};
