#pragma once

#include <wx/app.h>

#include <memory>

class cEditor;

// The editor's application object: start-up loads the game data and the
// first scenario from the folder "data" of the working directory and opens
// the main frame; shut-down frees what the start-up made.
class cHalvexApp : public wxApp {
public:
    cHalvexApp();
    ~cHalvexApp() override;

    bool OnInit() override;
    int OnExit() override;
    // What escapes an event handler is shown and the editor goes on.
    bool OnExceptionInMainLoop() override;
    // What escapes the start-up or the main loop is shown before the editor ends.
    void OnUnhandledException() override;

private:
    std::unique_ptr<cEditor> mEditor;
};
