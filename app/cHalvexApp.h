#pragma once

#include <wx/app.h>

#include <string>

// The editor's application object: start-up builds the one cAppState, loads
// the game data and the first scenario and opens the main frame; shut-down
// tears the state down.
class cHalvexApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

    // Start-up up to (not including) the main frame, on the data directory
    // "data" of the working directory. A fatal failure is shown in a "Data not
    // found" message box and false is returned (the state is gone again); the
    // program then ends with a non-zero exit code.
    static bool loadState();
    // The name of the first scenario: "SCEN" + letter of house 1 + "001.INI".
    static std::string firstScenarioName();
};
