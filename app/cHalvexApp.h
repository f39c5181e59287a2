#pragma once

#include <wx/app.h>

#include <memory>
#include <optional>
#include <string>

class cEditor;
class cEditorPreload;

// The editor's application object: start-up reads the command line
// ("--data FOLDER" and a scenario file to open), finds the game's folder,
// loads the game data and the first scenario (or the file given) and opens
// the main frame; shut-down frees what the start-up made.
class cHalvexApp : public wxApp {
public:
    // `preload` loads the game folder the start-up will try first, if any.
    explicit cHalvexApp(std::unique_ptr<cEditorPreload> preload = nullptr);
    ~cHalvexApp() override;

    bool OnInit() override;
    int OnExit() override;
    // What escapes an event handler is shown and the editor goes on.
    bool OnExceptionInMainLoop() override;
    // What escapes the start-up or the main loop is shown before the editor ends.
    void OnUnhandledException() override;

private:
    // False (with the usage on standard error) for an argument it does not know.
    bool readArguments();

    std::unique_ptr<cEditorPreload> mPreload;
    std::unique_ptr<cEditor> mEditor;
    std::optional<std::string> mDataFolder;
    std::optional<std::string> mScenarioFile;
};
