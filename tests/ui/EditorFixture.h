#pragma once

#include "app/cEditor.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/string.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cFrameHalvex;
class cPanelSurface;
class cScenario;
class cScreenPlayfield;
class cSession;
class wxMenu;
class wxWindow;

// Starts the editor as the program does (game data, first scenario, main
// frame) in a temporary working directory whose "data" folder holds the
// demo data set, or the game's files when a test asks for them. Every prompt
// the editor would show is answered here: message boxes are recorded and
// answered from a queue, file dialogs return the queued paths, popup menus
// are recorded instead of shown, and modal dialogs run the test's driver.
class EditorFixture : public ::testing::Test {
protected:
    struct Message {
        std::string text;
        std::string caption;
    };

    void SetUp() override;
    void TearDown() override;

    // Leaves the data folder as it is and does not start (for start-up tests).
    bool startEditor();
    // The game's files instead of the demo data; false when HALVEX_GAME_DATA names none.
    bool useGameData();

    void command(int id);
    // A mouse event of `type` at panel pixel (x, y).
    void mouse(wxEventType type, int x, int y, int wheelRotation = 0);
    // A mouse event of `type` in the middle of the map cell, with the left
    // button down or up and Ctrl held or not: the steps of a drag.
    void mouseAtCell(wxEventType type, uint16_t cell, bool leftDown, bool control = false);
    // The panel pixel in the middle of map cell (column, row) at the current view and zoom.
    wxPoint cellPoint(int column, int row) const;
    // An empty sand cell of the visible play area (where the cell menu is
    // offered and a unit may be placed); 0 when there is none.
    uint16_t emptySandCell();

    cSession& session() { return editor->session(); }
    cScenario& document();
    cScreenPlayfield& playfield();

    std::filesystem::path dataFolder() const { return mTemp.path() / "data"; }
    const TempDir& temp() const { return mTemp; }

    std::unique_ptr<cEditor> editor;
    cFrameHalvex* frame = nullptr;
    cPanelSurface* panel = nullptr;
    std::vector<Message> messages;
    std::deque<int> answers;          // for message boxes; wxOK when empty
    std::deque<wxString> chosenFiles; // for file dialogs; "" (cancel) when empty
    std::vector<wxString> fileDialogTitles;
    wxMenu* poppedMenu = nullptr;
    std::function<void(wxWindow&)> dialogDriver;
    int modalResult = 0; // what every modal dialog returns

private:
    TempDir mTemp;
    std::filesystem::path mOldDirectory;
};
