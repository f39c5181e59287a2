/*
 * Implements the editor's main window. It lays the map surface beside a side panel (the minimap
 * now, the properties and tool palette after the first frame), owns the status bar and the
 * problems and history windows, and routes menu, key and palette events into the shared cSession.
 * Its display follows the session's change notices: onSessionChange picks, for each kind of
 * change, which of the title, edit menu, status fields, map tool and panels to refresh. It
 * subscribes in the constructor and unsubscribes in the destructor. The session and renderers are
 * held by reference from the cEditor passed in, so that editor must outlive the frame.
 */
#include "app/cFrameHalvex.h"
#include "formats/userMessage.h"

#include "app/cEditor.h"
#include "app/fileNameOf.h"
#include "model/cScenario.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderers.h"
#include "render/wholeMapPicture.h"
#include "io/writeFileAtomically.h"
#include "session/cCampaign.h"
#include "session/cSession.h"
#include "ui/cCampaignWindow.h"
#include "ui/cDialogProblems.h"
#include "ui/cHistoryWindow.h"
#include "ui/cPropertiesPanel.h"
#include "ui/cSpiceBrushTool.h"
#include "ui/cPanelMinimap.h"
#include "ui/cPanelSurface.h"
#include "ui/cPlaceTool.h"
#include "ui/cStatusFields.h"
#include "ui/placeBeside.h"
#include "ui/cToolPalette.h"
#include "ui/cUserPrompts.h"
#include "ui/halvexIcon.h"
#include "ui/textConversion.h"

#include <wx/filehistory.h>

#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

namespace {

// The range the + and - keys keep the map zoom in: + at 4 stays at 4, and - at 1 stays at 1.
constexpr unsigned kZoomMin = 1;
constexpr unsigned kZoomMax = 4;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(cFrameHalvex, wxFrame)
    EVT_MENU_RANGE(cFrameHalvex::ID_TOOLBAR_UNITS, cFrameHalvex::ID_UNIT_TOOL_LAST, cFrameHalvex::onPickUnit)
    EVT_MENU_RANGE(cFrameHalvex::ID_TOOLBAR_STRUCTURES, cFrameHalvex::ID_STRUCTURE_TOOL_LAST, cFrameHalvex::onPickStructure)
    EVT_MENU_RANGE(cFrameHalvex::ID_PAK_FIRST, cFrameHalvex::ID_PAK_LAST, cFrameHalvex::onLoadFromPak)
    EVT_CLOSE(cFrameHalvex::onClose)
    EVT_MENU(cFrameHalvex::ID_NEW_SCENARIO, cFrameHalvex::onNewScenario)
    EVT_MENU(cFrameHalvex::ID_FROM_INI, cFrameHalvex::onLoadFromIni)
    EVT_MENU(cFrameHalvex::ID_SAVE, cFrameHalvex::onSave)
    EVT_MENU(cFrameHalvex::ID_SAVE_AS, cFrameHalvex::onSaveAs)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, cFrameHalvex::onRecent)
    EVT_MENU(cFrameHalvex::ID_UNDO, cFrameHalvex::onUndo)
    EVT_MENU(cFrameHalvex::ID_REDO, cFrameHalvex::onRedo)
    EVT_MENU(cFrameHalvex::ID_KEYS, cFrameHalvex::onKeys)
    EVT_MENU(cFrameHalvex::ID_PROBLEMS, cFrameHalvex::onProblems)
    EVT_MENU(cFrameHalvex::ID_LOAD_PAK, cFrameHalvex::onLoadPak)
    EVT_MENU(cFrameHalvex::ID_QUIT, cFrameHalvex::onQuit)
    EVT_MENU_RANGE(cFrameHalvex::ID_HOUSE_FIRST, cFrameHalvex::ID_HOUSE_LAST, cFrameHalvex::onHouse)
    EVT_MENU(cFrameHalvex::ID_BASICS, cFrameHalvex::onBasics)
    EVT_MENU(cFrameHalvex::ID_CHOAM, cFrameHalvex::onChoam)
    EVT_MENU(cFrameHalvex::ID_HOUSES, cFrameHalvex::onHouses)
    EVT_MENU(cFrameHalvex::ID_REINFORCEMENTS, cFrameHalvex::onReinforcements)
    EVT_MENU(cFrameHalvex::ID_TEAMS, cFrameHalvex::onTeams)
    EVT_MENU(cFrameHalvex::ID_SHOW_MINIMAP, cFrameHalvex::onShowMinimap)
    EVT_MENU(cFrameHalvex::ID_SHOW_PROPERTIES, cFrameHalvex::onShowProperties)
    EVT_MENU(cFrameHalvex::ID_HISTORY, cFrameHalvex::onHistory)
    EVT_MENU(cFrameHalvex::ID_SET_STARTING_VIEW, cFrameHalvex::onSetStartingView)
    EVT_MENU(cFrameHalvex::ID_PICK_STARTING_VIEW, cFrameHalvex::onPickStartingView)
    EVT_MENU(cFrameHalvex::ID_EXPORT_PICTURE, cFrameHalvex::onExportPicture)
    EVT_TOGGLEBUTTON(wxID_ANY, cFrameHalvex::onPaletteTool)
    EVT_MENU(cFrameHalvex::ID_ABOUT, cFrameHalvex::onAbout)
    EVT_MENU(cFrameHalvex::ID_PLAY, cFrameHalvex::onPlay)
    EVT_MENU(cFrameHalvex::ID_OPEN_CAMPAIGN, cFrameHalvex::onOpenCampaign)
    EVT_MENU(cFrameHalvex::ID_OPEN_CAMPAIGN_FOLDER, cFrameHalvex::onOpenCampaign)
wxEND_EVENT_TABLE()
// clang-format on

cFrameHalvex::cFrameHalvex(cEditor& editor)
    : wxFrame(nullptr, 1, "Halvex", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "frame"),
      mSession(editor.session()), mRenderers(editor.renderers()) {
    // Read once here; updateTitle appends the demo marker from this flag.
    demoData = editor.onDemoData();
    buildMenus();
    SetIcon(wxIcon(halvexIcon));
    SetBackgroundColour(wxColour(0, 0, 0, 255));
    buildPanels();
    buildStatusBar();
    SetSize(756, 550);
    SetMinSize(wxSize(756, 550));

    // What the first frame does not show waits for the event loop's first
    // turn, which comes after that frame: the archive's scenarios in their
    // submenu, the properties (hidden until asked for) and the palette's
    // tools, each a toolkit widget to make and draw.
    CallAfter([this] {
        fillPakMenu();
        addPropertiesPanel();
        addToolPalette();
    });
    bindEverydayKeys();
    // The handle kept here is what the destructor hands back to unsubscribe.
    mSubscription = mSession.subscribe([this](cSessionChange change) { onSessionChange(change); });
    // No session change has reached this frame yet, so the title, edit menu and problem count are
    // set directly once.
    updateTitle();
    updateEditMenu();
    showProblemCount();
}

// After this the session can no longer call onSessionChange on a frame being destroyed.
cFrameHalvex::~cFrameHalvex() { mSession.unsubscribe(mSubscription); }

void cFrameHalvex::onSessionChange(cSessionChange change) {
    // The title and edit menu are refreshed for every kind of change.
    updateTitle();
    updateEditMenu();
    if (change == cSessionChange::DocumentReplaced || change == cSessionChange::DocumentEdited) {
        // A message is about the step before: the next step or file clears
        // it (a step's own message follows it). What the pointer is over may
        // have gone with the step.
        clearMessage();
        showHovered();
    }
    if (change == cSessionChange::DocumentReplaced || change == cSessionChange::DocumentEdited ||
        change == cSessionChange::ProblemsChanged) {
        showProblemCount();
    }
    // Only a new document resets the map view.
    if (change == cSessionChange::DocumentReplaced)
        viewUpdate();
    // Runs on a new document too, so the map tool matches whatever object waits in that document's
    // session.
    if (change == cSessionChange::PendingChanged || change == cSessionChange::DocumentReplaced)
        followPending();
    if (change == cSessionChange::DocumentReplaced || change == cSessionChange::DocumentEdited ||
        change == cSessionChange::PreviewChanged) {
        // Refresh(false) repaints without erasing the background first.
        Refresh(false);
        if (panelSurface)
            panelSurface->Refresh(false);
        if (panelMinimap)
            panelMinimap->Refresh(false);
    }
    // A selection change repaints the map surface only.
    if (change == cSessionChange::SelectionChanged && panelSurface)
        panelSurface->Refresh(false);
    // Edits refresh the summary too, since the selected objects may have changed with them.
    if (change == cSessionChange::SelectionChanged || change == cSessionChange::DocumentEdited)
        showSelectionSummary();
}

void cFrameHalvex::updateTitle() {
    const cScenarioSource& source = mSession.source();
    // With no source and unsaved edits this builds "Untitled* - Halvex", followed by " (Demo
    // data)" on the demo data.
    std::string name = source.kind == cScenarioSource::Kind::None ? std::string("Untitled")
                       : source.onDisk()                        ? fileNameOf(source.name)
                                                                : source.name;
    if (mSession.document().modified())
        name += "*";
    // A member of an open campaign says which one it belongs to.
    if (campaignWindow && campaignWindow->campaign().shown())
        name += " in " + campaignWindow->campaign().place().filename().string();
    name += " - Halvex";
    if (demoData)
        name += " (Demo data)";
    SetTitle(shownText(name));
}

void cFrameHalvex::bindEverydayKeys() { Bind(wxEVT_CHAR_HOOK, &cFrameHalvex::onKey, this); }

// Keys the frame answers wherever the focus is; every other key goes on to
// the window that has the focus.
void cFrameHalvex::onKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Keys with modifiers are never handled here and go on unchanged.
    if (event.HasModifiers()) {
        event.Skip();
        return;
    }
    // Escape first drops a waiting object; only when none waits does it leave the spice brush for
    // the select tool.
    if (key == WXK_ESCAPE && mSession.pending()) {
        mSession.dropPending();
    } else if (key == WXK_ESCAPE && panelSurface && dynamic_cast<cSpiceBrushTool*>(panelSurface->tool())) {
        chooseBrush(wxID_NONE, false);
    } else if ((key == '+' || key == '=' || key == WXK_NUMPAD_ADD) && panelSurface) {
        // Zoom clamps at the ends instead of wrapping, and the zero offsets leave the view's
        // position arguments at 0.
        panelSurface->viewUpdate(std::min(panelSurface->zoom + 1, kZoomMax), 0, 0);
    } else if ((key == '-' || key == WXK_NUMPAD_SUBTRACT) && panelSurface) {
        panelSurface->viewUpdate(std::max(panelSurface->zoom - 1, kZoomMin), 0, 0);
    } else if (panelSurface && mapHasKeys()) {
        // A key on the map is the next action: the message of the last one
        // goes before this one can tell its own.
        clearMessage();
        // A key the map does not take as an arrow key goes on to the focused window.
        if (!panelSurface->arrowKey(event))
            event.Skip();
    } else {
        event.Skip();
    }
}

// The map answers the keys while the focus is on it, on the side panel
// (minimap, palette) or on nothing of this window's; a dialog's field keeps
// its own keys.
bool cFrameHalvex::mapHasKeys() const {
    const wxWindow* focus = wxWindow::FindFocus();
    // Walks up from the focused window, so focus inside any child of the map or side panel counts
    // as theirs.
    for (const wxWindow* window = focus; window; window = window->GetParent())
        if (window == panelSurface || window == sidePanel)
            return true;
    // No focus at all, or focus on the frame itself, also gives the keys to the map.
    return !focus || focus == this;
}

void cFrameHalvex::buildPanels() {
    panelSurface = new cPanelSurface(this, mSession, mRenderers);
    sidePanel = new wxPanel(this, wxID_ANY);
    panelMinimap = new cPanelMinimap(sidePanel, mRenderers);
    // The map and minimap point at each other so that either can update the other's view.
    panelSurface->minimapView = panelMinimap;
    panelMinimap->mapView = panelSurface;

    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(panelMinimap, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
    sidePanel->SetSizer(side);
    // The palette comes after the first frame; the map keeps the width it
    // leaves, so it is not laid out and painted twice.
    sidePanel->SetMinSize(wxSize(cToolPalette::paletteWidth(), -1));

    auto* main = new wxBoxSizer(wxHORIZONTAL);
    main->Add(panelSurface, 1, wxEXPAND);
    main->Add(sidePanel, 0, wxEXPAND);
    SetSizer(main);
}

void cFrameHalvex::addPropertiesPanel() {
    // The panel's texts go to status field 1, the same field chooseBrush clears when the brush is
    // left.
    propertiesPanel = new cPropertiesPanel(sidePanel, mSession, [this](const std::string& text) {
        SetStatusText(shownText(text), 1);
    });
    sidePanel->GetSizer()->Add(propertiesPanel, 0, wxEXPAND | wxALL, 4);
}

void cFrameHalvex::addToolPalette() {
    toolPalette = new cToolPalette(sidePanel, mSession);
    // Proportion 1 lets the palette take the side panel's remaining height; FitInside after Layout
    // fits its scroll area to that height.
    sidePanel->GetSizer()->Add(toolPalette, 1, wxEXPAND);
    sidePanel->Layout();
    toolPalette->FitInside();
}

void cFrameHalvex::buildStatusBar() {
    statusFields = new cStatusFields(this);
    SetStatusBar(statusFields);
    // The map's hover and message texts reach the status bar through these callbacks.
    panelSurface->showHover = [this](const std::string& text) { statusFields->show(cStatusFields::Hover, text); };
    panelSurface->showMessage = [this](const std::string& text) { showMessage(text); };
}

void cFrameHalvex::showMessage(const std::string& text) { statusFields->show(cStatusFields::Message, text); }

// Clearing is showing an empty message.
void cFrameHalvex::clearMessage() { showMessage(""); }

void cFrameHalvex::showHovered() {
    // Guarded so that a call before the panel or status bar exists does nothing.
    if (panelSurface && statusFields)
        statusFields->show(cStatusFields::Hover, panelSurface->hoveredDescription());
}

void cFrameHalvex::showProblemCount() {
    statusFields->show(cStatusFields::Problems, cProblem::summary(mSession.problems()));
}

cDialogProblems& cFrameHalvex::showProblems() {
    // Made once and kept; later calls only show and raise it, and picking a problem in it goes to
    // goToProblem.
    if (!problemsWindow) {
        problemsWindow = new cDialogProblems(this, mSession, [this](const cProblem& problem) { goToProblem(problem); });
        putBesideTheMap(*problemsWindow);
    }
    problemsWindow->Show();
    problemsWindow->Raise();
    return *problemsWindow;
}

void cFrameHalvex::goToProblem(const cProblem& problem) {
    // An object id other than noObjectId selects that object alone; a problem with no cell stops
    // after that without moving the view.
    if (problem.object != noObjectId)
        mSession.select({problem.object});
    if (!problem.cell)
        return;
    // Centring moves the view, so both the map and the minimap are repainted.
    mRenderers.playfield().centreOn(static_cast<uint16_t>(*problem.cell));
    panelSurface->Refresh(false);
    if (panelMinimap)
        panelMinimap->Refresh(false);
}

void cFrameHalvex::onProblems(wxCommandEvent&) { showProblems(); }

void cFrameHalvex::onPaletteTool(wxCommandEvent& event) {
    const int id = event.GetId();
    // Palette buttons are routed by id range to the unit, structure or brush handler; an id in no
    // range is ignored.
    if (id >= ID_TOOLBAR_UNITS && id <= ID_UNIT_TOOL_LAST)
        onPickUnit(event);
    else if (id >= ID_TOOLBAR_STRUCTURES && id <= ID_STRUCTURE_TOOL_LAST)
        onPickStructure(event);
    else if (id >= ID_BRUSH_FIRST && id <= ID_BRUSH_LAST)
        chooseBrush(id, event.IsChecked());
    // Focus goes back to the map so its keys work straight after a palette click.
    if (panelSurface)
        panelSurface->SetFocus();
}

void cFrameHalvex::onShowMinimap(wxCommandEvent& event) {
    panelMinimap->Show(event.IsChecked());
    // The check mark follows the panel's actual state rather than the event's.
    menuBar->Check(ID_SHOW_MINIMAP, panelMinimap->IsShown());
    sidePanel->Layout();
}

void cFrameHalvex::onShowProperties(wxCommandEvent& event) {
    if (!propertiesPanel) {
        // Asked for before the event loop's first turn made it.
        menuBar->Check(ID_SHOW_PROPERTIES, false);
        return;
    }
    propertiesPanel->Show(event.IsChecked());
    menuBar->Check(ID_SHOW_PROPERTIES, propertiesPanel->IsShown());
    sidePanel->Layout();
    if (toolPalette)
        toolPalette->FitInside();
}

// Beside the map, so the cells a window names or changes stay in sight.
void cFrameHalvex::putBesideTheMap(wxWindow& window) {
    // GetFromWindow gives wxNOT_FOUND (-1) when the frame is on no display; the max turns that
    // into display 0.
    const wxRect display = wxDisplay(static_cast<unsigned>(std::max(wxDisplay::GetFromWindow(this), 0))).GetClientArea();
    window.SetSize(placeBeside(display, GetScreenRect(), panelSurface->GetScreenRect(), window.GetSize()));
}

cHistoryWindow& cFrameHalvex::showHistory() {
    if (!historyWindow) {
        historyWindow = new cHistoryWindow(this, mSession);
        putBesideTheMap(*historyWindow);
    }
    historyWindow->Show();
    historyWindow->Raise();
    return *historyWindow;
}

void cFrameHalvex::onHistory(wxCommandEvent&) { showHistory(); }

void cFrameHalvex::chooseBrush(int id, bool chosen) {
    // A waiting object is dropped before any tool change, so a brush and a pending object never
    // stay active together.
    if (mSession.pending())
        mSession.dropPending();
    // A brush is chosen only for a checked id inside the brush range; anything else returns to the
    // select tool.
    const bool brush = chosen && id >= ID_BRUSH_FIRST && id <= ID_BRUSH_LAST;
    if (toolPalette) {
        toolPalette->chosenBrush = brush ? id : wxID_NONE;
        toolPalette->markChosenTool();
    }
    if (!brush) {
        panelSurface->useTool(panelSurface->makeSelectTool());
        SetStatusText("", 1);
        return;
    }
    // The brush's list is the id's offset from ID_BRUSH_FIRST: ID_BRUSH_FIRST + 2 gives list 2.
    panelSurface->useTool(std::make_unique<cSpiceBrushTool>(
        mSession, panelSurface->messageSink(), static_cast<cEditMapList::List>(id - ID_BRUSH_FIRST)));
}

void cFrameHalvex::onSetStartingView(wxCommandEvent&) { panelSurface->setStartingViewHere(); }

void cFrameHalvex::onPickStartingView(wxCommandEvent&) { panelSurface->pickStartingView(); }

// The map's tool follows the waiting object: the place tool while one waits,
// the select tool once it is dropped.
void cFrameHalvex::followPending() {
    // While an object waits, any chosen brush is unmarked in the palette.
    if (toolPalette && mSession.pending())
        toolPalette->chosenBrush = wxID_NONE;
    if (toolPalette)
        toolPalette->markChosenTool();
    if (!panelSurface)
        return;
    // The tool is swapped only when it disagrees with the pending state, so a matching tool keeps
    // whatever state it has.
    const bool placing = dynamic_cast<cPlaceTool*>(panelSurface->tool()) != nullptr;
    if (mSession.pending() && !placing)
        panelSurface->useTool(panelSurface->makePlaceTool());
    else if (!mSession.pending() && placing)
        panelSurface->useTool(panelSurface->makeSelectTool());
}

void cFrameHalvex::exportPicture(const std::string& path) {
    try {
        // The picture is drawn at the map's current zoom and written atomically; any
        // std::exception from either step is reported.
        const std::string png = wholeMapPicture(mSession, static_cast<int>(panelSurface->zoom));
        writeFileAtomically(path, png);
    } catch (const std::exception& failure) {
        cUserPrompts::messageBox(shownText("Could not export \"" + path + "\":\n\n" + formats::userMessage(failure)),
                                 "Halvex - Export Picture", wxOK | wxICON_ERROR, this);
        return;
    }
    // The success message is shown only once the write has finished.
    showMessage("Exported the play area to " + fileNameOf(path));
}

void cFrameHalvex::onExportPicture(wxCommandEvent&) {
    wxFileDialog dialog(this, "Export Picture", "", "map.png", "PNG pictures (*.png)|*.png",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const wxString path = cUserPrompts::chooseFile(dialog);
    if (!path.empty())
        exportPicture(narrowText(path));
}

void cFrameHalvex::viewUpdate() {
    if (panelSurface)
        panelSurface->viewUpdate(0, 0, 0);
}

void cFrameHalvex::onPickUnit(wxCommandEvent& event) {
    // The unit type index is the id's offset from ID_TOOLBAR_UNITS.
    mSession.choosePending(cObject::Kind::Unit, static_cast<uint16_t>(event.GetId() - ID_TOOLBAR_UNITS));
}

void cFrameHalvex::onPickStructure(wxCommandEvent& event) {
    mSession.choosePending(cObject::Kind::Structure, static_cast<uint16_t>(event.GetId() - ID_TOOLBAR_STRUCTURES));
}

// Close(false) lets onClose veto, so unsaved changes are asked about.
void cFrameHalvex::onQuit(wxCommandEvent&) { Close(false); }

void cFrameHalvex::onClose(wxCloseEvent& event) {
    // A close that cannot be vetoed goes ahead without asking about changes.
    if (event.CanVeto() && !confirmDiscardChanges()) {
        event.Veto();
        return;
    }
    Destroy();
}
