/*
 * Runs each UI test in a temporary working directory that holds the demo data and a private
 * wxFileConfig. Every cUserPrompts hook is replaced by a lambda that records the prompt and
 * answers it from the fixture's queues or fields. SetUp must run before startEditor, which builds
 * the editor and its frame. command and the mouse helpers then send events straight to the frame's
 * or panel's handler. TearDown undoes the steps in reverse: frame, editor, config, prompt hooks,
 * working directory.
 */
#include "EditorFixture.h"

#include "app/cFrameHalvex.h"
#include "fixtures/DemoDataSet.h"
#include "model/cMapCell.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderers.h"
#include "session/cSession.h"
#include "ui/cPanelSurface.h"
#include "ui/cUserPrompts.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/menu.h>

#include <cstdlib>

void EditorFixture::SetUp()
{
    // Saved so TearDown can return to it after the test.
    mOldDirectory = std::filesystem::current_path();
    DemoDataSet::write(dataFolder());
    // startEditor opens the relative path "data", so this change makes it resolve to the demo data
    // just written.
    std::filesystem::current_path(mTemp.path());
    // Recent files and folders go to a file of the test, not the user's own.
    delete wxConfigBase::Set(new wxFileConfig("halvex", "", (mTemp.path() / "halvex.conf").string(), "",
                                              wxCONFIG_USE_LOCAL_FILE));

    cUserPrompts::messageBox = [this](const wxString& text, const wxString& caption, long, wxWindow*) {
        messages.push_back({text.ToStdString(), caption.ToStdString()});
        // An empty queue answers wxOK, so tests that expect no question need not queue anything.
        if (answers.empty())
            return static_cast<int>(wxOK);
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    };
    cUserPrompts::chooseFile = [this](wxFileDialog& dialog) {
        fileDialogTitles.push_back(dialog.GetMessage());
        // An empty string stands for a cancelled dialog.
        if (chosenFiles.empty())
            return wxString();
        const wxString path = chosenFiles.front();
        chosenFiles.pop_front();
        return path;
    };
    // The menu is only recorded, never shown; a later popup replaces it.
    cUserPrompts::popupMenu = [this](wxWindow&, wxMenu& menu) { poppedMenu = &menu; };
    cUserPrompts::showModal = [this](wxWindow& dialog) {
        // Without a driver the dialog is left untouched and modalResult comes back at once.
        if (dialogDriver)
            dialogDriver(dialog);
        return modalResult;
    };
}

void EditorFixture::TearDown()
{
    // The frame listens to the session, so it goes before the editor.
    if (frame) {
        frame->Hide();
        delete frame;
        frame = nullptr;
    }
    editor.reset();
    // Set returns the previous config, the test's file config, which is deleted here.
    delete wxConfigBase::Set(nullptr);
    cUserPrompts::restoreDefaults();
    std::filesystem::current_path(mOldDirectory);
}

bool EditorFixture::useGameData()
{
    const char* folder = std::getenv("HALVEX_GAME_DATA");
    if (!folder || !std::filesystem::is_directory(folder))
        return false;
    // The demo data goes first, since a symlink cannot be created where the folder already exists.
    std::filesystem::remove_all(dataFolder());
    std::filesystem::create_directory_symlink(std::filesystem::absolute(folder), dataFolder());
    return true;
}

bool EditorFixture::startEditor()
{
    // On failure frame and panel stay null.
    editor = cEditor::start("data");
    if (!editor)
        return false;
    frame = new cFrameHalvex(*editor);
    frame->Show();
    // What the frame leaves for the event loop's first turn.
    wxTheApp->ProcessPendingEvents();
    panel = frame->panelSurface;
    return true;
}

void EditorFixture::command(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
}

void EditorFixture::mouse(wxEventType type, int x, int y, int wheelRotation)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    event.m_wheelRotation = wheelRotation;
    // 120 is the usual delta per wheel notch, so a wheelRotation of 120 is one notch.
    event.m_wheelDelta = 120;
    // Button state follows only the event type, so a motion event reports no button held.
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    event.m_rightDown = type == wxEVT_RIGHT_DOWN;
    event.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(event);
}

void EditorFixture::mouseAtCell(wxEventType type, uint16_t cell, bool leftDown, bool control)
{
    // Cells are numbered row by row across 64 columns: cell 130 is column 2, row 2.
    const wxPoint at = cellPoint(cell % 64, cell / 64);
    wxMouseEvent event(type);
    event.m_x = at.x;
    event.m_y = at.y;
    event.m_leftDown = leftDown;
    event.m_controlDown = control;
    event.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(event);
}

wxPoint EditorFixture::cellPoint(int column, int row) const
{
    const cScreenPlayfield& view = editor->renderers().playfield();
    // Cells are 16 pixels wide per zoom step; at zoom 2, column viewX+1 is centred at x = 32 + 16
    // = 48.
    const int cell = 16 * static_cast<int>(panel->zoom);
    return wxPoint((column - view.viewX) * cell + cell / 2, (row - view.viewY) * cell + cell / 2);
}

cScenario& EditorFixture::document()
{
    return editor->session().document();
}

cScreenPlayfield& EditorFixture::playfield()
{
    return editor->renderers().playfield();
}

uint16_t EditorFixture::emptySandCell()
{
    const cScreenPlayfield& view = playfield();
    const cMapGrid& grid = document().grid();
    // Searches only columns and rows 1 to 7 past the view's corner, skipping its first row and
    // column.
    for (int row = view.viewY + 1; row < view.viewY + 8; ++row)
        for (int column = view.viewX + 1; column < view.viewX + 8; ++column) {
            const uint16_t position = static_cast<uint16_t>(row * 64 + column);
            const uint16_t type = grid.landscapeTypeAt(position);
            // Landscape types 0 and 2 count as sand here; the first match in row order wins.
            if (!grid[position].occupant && (type == 0 || type == 2))
                return position;
        }
    // 0 signals that no cell in the searched square qualified.
    return 0;
}
