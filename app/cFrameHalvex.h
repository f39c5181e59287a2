#pragma once

#include "io/cScenarioSource.h"
#include "session/cSessionChange.h"

#include <wx/frame.h>

#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

class wxFileDialog;
class wxFileHistory;
class wxKeyEvent;
class wxMenu;
class wxMenuBar;
class wxPanel;
class cToolPalette;
class cEditor;
class cPanelSurface;
class cPanelMinimap;
class cDialogProblems;
class cCampaign;
class cCampaignWindow;
class cHistoryWindow;
class cPropertiesPanel;
class cStatusFields;
struct cProblem;
class cSession;
class cSessionRenderers;

// The editor's main window: menus with the file commands, house selection,
// scenario dialogs and the view commands; the map surface panel, beside it a
// side panel with the minimap and a wrapping palette of every structure and
// unit tool, and a status line with the cell under the pointer.
class cFrameHalvex : public wxFrame {
public:
    enum Id {
        ID_NEW_SCENARIO = 1005,
        ID_FROM_INI = 7000,
        ID_FROM_PAK = 1010,
        ID_PAK_FIRST = 6000,
        ID_PAK_LAST = 6100,
        ID_SAVE = 1007,
        ID_LOAD_PAK = 7005,
        ID_QUIT = 1006,
        ID_HOUSE_FIRST = 4006,
        ID_HOUSE_LAST = 4011,
        ID_BASICS = 4003,
        ID_CHOAM = 4017,
        ID_HOUSES = 4016,
        ID_REINFORCEMENTS = 4015,
        ID_TEAMS = 4014,
        ID_SHOW_MINIMAP = 7003,
        ID_SET_STARTING_VIEW = 7006,
        ID_EXPORT_PICTURE = 7007,
        ID_ABOUT = 7004,
        ID_SAVE_AS = 7010,
        ID_KEYS = 7011,
        ID_RECENT = 7012,
        ID_UNDO = 7013,
        ID_REDO = 7014,
        ID_PROBLEMS = 7015,
        ID_PICK_STARTING_VIEW = 7016,
        ID_PLAY = 7200,
        ID_OPEN_CAMPAIGN = 7201,
        ID_OPEN_CAMPAIGN_FOLDER = 7202,
        ID_SHOW_PROPERTIES = 7030,
        ID_HISTORY = 7031,
        ID_TOOLBAR_STRUCTURES = 3000, // cToolPalette::firstStructure
        ID_STRUCTURE_TOOL_LAST = 3030,
        ID_TOOLBAR_UNITS = 3040, // cToolPalette::firstUnit
        ID_UNIT_TOOL_LAST = 3070,
        ID_CUT = 7100,
        ID_COPY = 7101,
        ID_PASTE = 7102,
        ID_DUPLICATE = 7103,
        ID_SELECT_ALL = 7104,
        // Mirror Selection: left-right, top-bottom, both, through the centre.
        ID_MIRROR_SELECTION_FIRST = 7110,
        ID_MIRROR_SELECTION_LAST = 7113,
        // The mirror mode for placing, in the order of cMirrorMode.
        ID_MIRROR_MODE_FIRST = 7120,
        ID_MIRROR_MODE_LAST = 7124,
        // The houses Mirror Selection trades: none, then each pair.
        ID_MIRROR_SWAP_FIRST = 7130,
        ID_MIRROR_SWAP_LAST = 7145,
        ID_BRUSH_FIRST = 3080, // cToolPalette::firstBrush
        ID_BRUSH_LAST = 3082,
    };

    explicit cFrameHalvex(cEditor& editor);
    ~cFrameHalvex() override;

    // Rebuilds the "Open from Game Archive" submenu from the archive mounted
    // as "scenario.pak": a submenu of each house's scenarios.
    void fillPakMenu();
    // The archive's scenario names (lower case) under the title of their submenu.
    struct PakGroup {
        std::string title;
        std::vector<std::string> names;
    };
    std::vector<PakGroup> pakScenarioGroups() const;
    // The message after "Load Scenario PAK...": what the archive brought.
    std::string pakLoadedText(const std::string& archiveName) const;
    // The names of the menu's scenarios, by id from ID_PAK_FIRST.
    std::vector<std::string> pakScenarioNames;
    // Tells the playfield the panel size, recomputes the view counts and repaints.
    void viewUpdate();
    // Loads a scenario; reports failures in a message box and warnings in
    // their list. Returns false when nothing was loaded (the open scenario stays).
    bool loadScenario(const cScenarioSource& source);
    // Opens a scenario file on disk in the form its content shows, as loadScenario.
    bool openFile(const std::string& path);
    // Shows what the last load of `name` could not take in as written, if anything.
    void showLoadWarnings(const std::string& name);
    // Saves the scenario to `path`; a failure is shown with its reason.
    bool saveScenario(const std::string& path);
    // Writes the scenario back to the file it came from; asks for a name when
    // it came from the game's archive, an Amiga file or nowhere.
    bool save();
    // The title: the scenario's file name, "*" while it has unsaved changes,
    // and "Demo data" while the editor runs on the made-up data set.
    void updateTitle();
    bool demoData = false;
    // Asks Save/Discard/Cancel when the scenario has unsaved changes; false means
    // the user cancelled (or the save failed) and the caller must not go on.
    bool confirmDiscardChanges();
    wxFileDialog& openDialog();
    wxFileDialog& saveDialog();

    // Made by openDialog() and saveDialog() when first needed; null until then.
    wxFileDialog* dialogOpen = nullptr;
    wxMenuBar* menuBar = nullptr;
    std::unique_ptr<wxFileHistory> recentFiles;
    wxFileDialog* dialogSave = nullptr;
    cPanelSurface* panelSurface = nullptr;
    cPanelMinimap* panelMinimap = nullptr;
    wxPanel* sidePanel = nullptr;
    cToolPalette* toolPalette = nullptr;
    cStatusFields* statusFields = nullptr;
    // The message field of the status bar; cleared by the next step, file or
    // click on the map.
    void showMessage(const std::string& text);
    void clearMessage();
    // Made when first shown; it stays, hidden, when closed.
    cDialogProblems* problemsWindow = nullptr;
    // The campaign panel (cFrameCampaign.cpp); null while no campaign is open.
    cCampaignWindow* campaignWindow = nullptr;
    // Shows the problems window; made on first use.
    cDialogProblems& showProblems();
    // The selection's properties and the readouts, in the side panel; hidden
    // until View > Show Properties, so the palette keeps every tool in reach.
    cPropertiesPanel* propertiesPanel = nullptr;
    // Made when first shown, like the problems window.
    cHistoryWindow* historyWindow = nullptr;
    cHistoryWindow& showHistory();
    void putBesideTheMap(wxWindow& window);
    // Selects the problem's object and moves the view to its cell.
    void goToProblem(const cProblem& problem);

private:
    void buildMenus();
    wxMenu* buildFileMenu();
    wxMenu* buildEditMenu();
    // Cut, copy, paste, duplicate, select all and the mirror commands.
    void appendSelectionItems(wxMenu& edit);
    void onSelectionCommand(wxCommandEvent& event);
    // The pair of houses Mirror Selection trades, as chosen in its menu.
    std::optional<std::pair<int, int>> chosenHouseSwap() const;
    // The count of selected objects in the status bar.
    void showSelectionSummary();
    void loadRecentFiles();
    void rememberRecentFile(const std::string& path);
    void updateEditMenu();
    void bindEverydayKeys();
    void onKey(wxKeyEvent& event);
    // Whether the focus is where the map's keys (arrows) work.
    bool mapHasKeys() const;
    // Repaints and refits the views after a change of the session.
    void onSessionChange(cSessionChange change);
    void buildPanels();
    // The palette of structures and units below the minimap.
    void addPropertiesPanel();
    void addToolPalette();
    wxMenu* buildViewMenu();
    void buildStatusBar();
    // What the pointer is over, told again after the document changed under it.
    void showHovered();
    // The count of errors and warnings the checker finds, in the status bar.
    void showProblemCount();
    // Shows which palette tool is chosen and gives the map the tool that
    // fits: placing while an object waits, selecting otherwise.
    void followPending();
    bool saveAs();
    // The folder and name a save dialog starts from.
    void prefillSaveDialog();
    std::string mLastFolder;
    // Writes the play area as a PNG picture at the map panel's zoom.
    void exportPicture(const std::string& path);

    void onPaletteTool(wxCommandEvent& event);
    void onExportPicture(wxCommandEvent& event);
    void onShowMinimap(wxCommandEvent& event);
    void onShowProperties(wxCommandEvent& event);
    void onHistory(wxCommandEvent& event);
    // Gives the map the spice brush of the palette button `id`; the button
    // toggled off hands the map back to the select tool.
    void chooseBrush(int id, bool chosen);
    void onSetStartingView(wxCommandEvent& event);
    void onPickStartingView(wxCommandEvent& event);
    void onPickUnit(wxCommandEvent& event);
    void onPickStructure(wxCommandEvent& event);
    void onLoadFromPak(wxCommandEvent& event);
    void onLoadFromIni(wxCommandEvent& event);
    void onSaveAs(wxCommandEvent& event);
    void onRecent(wxCommandEvent& event);
    void onUndo(wxCommandEvent& event);
    void onRedo(wxCommandEvent& event);
    void onKeys(wxCommandEvent& event);
    void onProblems(wxCommandEvent& event);
    void onLoadPak(wxCommandEvent& event);
    void onSave(wxCommandEvent& event);
    void onNewScenario(wxCommandEvent& event);
    void onQuit(wxCommandEvent& event);
    void onHouse(wxCommandEvent& event);
    void onBasics(wxCommandEvent& event);
    void onChoam(wxCommandEvent& event);
    void onHouses(wxCommandEvent& event);
    void onReinforcements(wxCommandEvent& event);
    void onTeams(wxCommandEvent& event);
    void onAbout(wxCommandEvent& event);
    // Plays the open scenario, unsaved edits included, in DOSBox (cFramePlay.cpp).
    void onPlay(wxCommandEvent& event);
    std::optional<std::string> playGameFolder();
    void onOpenCampaign(wxCommandEvent& event);
    void showCampaign(std::unique_ptr<cCampaign> campaign);
    // Closes the campaign panel after asking about its unsaved members; false when the user cancelled.
    bool closeCampaign();
    void onClose(wxCloseEvent& event);

    cSession& mSession;
    cSessionRenderers& mRenderers;
    int mSubscription;

    wxDECLARE_EVENT_TABLE();
};
