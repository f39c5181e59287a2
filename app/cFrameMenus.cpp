/*
 * Builds the main window's menu bar and handles the menu commands that need no panel of their own:
 * house choice, the scenario dialogs, the selection and mirror commands, recent files, the archive
 * submenu, the undo and redo labels, keys and about. buildMenus assembles the bar from
 * buildFileMenu, buildEditMenu and buildViewMenu; buildFileMenu also creates the file history and
 * loads it from wxConfigBase, and appendSelectionItems binds one handler to the whole selection id
 * range. fillPakMenu and updateEditMenu look items up in menuBar, so they need buildMenus to have
 * run first. pakScenarioNames maps each archive menu id, counted from ID_PAK_FIRST, to the member
 * name it opens.
 */
#include "app/cFrameHalvex.h"

#include "game/cGameNames.h"
#include "model/cScenario.h"
#include "resources/cResources.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "edit/cTextValue.h"
#include "ui/cDialogBasics.h"
#include "ui/cDialogChoam.h"
#include "ui/cDialogHouses.h"
#include "ui/cDialogNewScenario.h"
#include "ui/cDialogReinforcements.h"
#include "ui/cDialogTeams.h"
#include "ui/cPanelSurface.h"
#include "ui/cSelectionCommands.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <algorithm>
#include <cctype>

#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/menu.h>


namespace {

constexpr const char* kVersion = "1.0";
// The most entries Open Recent keeps.
constexpr int kRecentFiles = 8;
// The last folder is stored under an absolute key, so reading or writing it works whatever group
// the config path is set to.
constexpr const char* kConfigLastFolder = "/Files/LastFolder";
constexpr const char* kConfigRecent = "/RecentFiles";

// Shown by onKeys in a message box; the tab in each line separates the key from what it does.
constexpr const char* kKeysText = "Keys of the map editor\n\n"
                                  "Ctrl+N\tNew scenario\n"
                                  "Ctrl+O\tOpen a scenario file\n"
                                  "Ctrl+S\tSave (back to the file it came from)\n"
                                  "Ctrl+Shift+S\tSave under another name\n"
                                  "Ctrl+Z\tUndo\n"
                                  "Ctrl+Y, Ctrl+Shift+Z\tRedo\n"
                                  "Ctrl+X, Ctrl+C, Ctrl+V\tCut, copy, paste the selection (as scenario text)\n"
                                  "Ctrl+D\tDuplicate the selection\n"
                                  "Ctrl+A\tSelect every object\n"
                                  "Ctrl+Q\tQuit\n\n"
                                  "Left click\tPlace the waiting object, paint with the chosen spice brush, or select (Shift: add to the selection)\n"
                                  "Drag from an empty cell\tSelect what lies in the rectangle (Shift: add)\n"
                                  "Drag a selected object\tMove the selection\n"
                                  "Right click\tMenu of the object or cell\n"
                                  "Delete\tRemove the selected objects\n"
                                  "R, Shift+R\tTurn the selected units an eighth right, left\n"
                                  "Arrow keys\tMove the selection a cell (Shift: four); scroll by a cell when none (Shift: eight)\n"
                                  "+ and -, Ctrl+wheel\tZoom in and out\n"
                                  "Ctrl+drag\tErase with a spice brush\n"
                                  "Escape\tDrop the waiting object, give up a paste, put a spice brush away, clear the selection\n"
                                  "F4\tShow or hide the selection's properties\n"
                                  "F5\tPlay the scenario in DOSBox\n"
                                  "Ctrl+H\tThe edit history: click a step to go back or forth to it\n"
                                  "F8\tProblems the game will have with the scenario\n"
                                  "F1\tThis list";

// An archive member's name as a menu item: a '&' in it shows as itself, and
// the last digit of its number is the mnemonic, so that pressing 7 goes to
// the scenarios numbered 7, 17 in turn.
wxString memberLabel(const std::string& name) {
    // Each '&' is doubled, because a single '&' in a menu label marks the mnemonic and would not
    // show.
    std::string label;
    for (char c : name) {
        if (c == '&')
            label += '&';
        label += c;
    }
    // rfind gives npos for a name without a dot; the min turns that into the label's length, so
    // the digit test then looks at the last character.
    const size_t end = std::min(label.rfind('.'), label.size());
    const bool numbered = end > 0 && std::isdigit(static_cast<unsigned char>(label[end - 1]));
    // Example: "scena017.ini" has its dot at 8 and '7' at 7, so it becomes "scena01&7.ini". A name
    // with no digit before the dot gets its '&' at the front and its first letter as mnemonic; an
    // empty name becomes just "&".
    label.insert(numbered ? end - 1 : 0, "&");
    return shownText(label);
}

} // namespace

void cFrameHalvex::buildMenus() {
    menuBar = new wxMenuBar();

    menuBar->Append(buildFileMenu(), "&File");
    menuBar->Append(buildEditMenu(), "&Edit");

    auto* houses = new wxMenu();
    const cGameNames& names = mSession.game().names();
    // One radio item per house, with id ID_HOUSE_FIRST plus the house index; onHouse relies on
    // that offset.
    for (int i = 0; i < cScenario::houseCount; ++i)
        houses->AppendRadioItem(ID_HOUSE_FIRST + i, shownText("&" + names.houseName(i)));
    // The first house is the one checked when the menu is built.
    houses->Check(ID_HOUSE_FIRST, true);
    menuBar->Append(houses, "&House");

    auto* scenario = new wxMenu();
    scenario->Append(ID_BASICS, "&Basics...");
    scenario->Append(ID_CHOAM, "&Choam...");
    scenario->Append(ID_HOUSES, "&Houses...");
    scenario->Append(ID_REINFORCEMENTS, "&Reinforcements...");
    scenario->Append(ID_TEAMS, "&Teams...");
    scenario->AppendSeparator();
    scenario->Append(ID_PLAY, "&Play in DOSBox...\tF5", "Try the scenario, unsaved edits included, in the game");
    menuBar->Append(scenario, "&Scenario");

    menuBar->Append(buildViewMenu(), "&View");

    auto* help = new wxMenu();
    help->Append(ID_KEYS, "&Keys\tF1");
    help->Append(ID_ABOUT, "&About");
    menuBar->Append(help, "He&lp");

    SetMenuBar(menuBar);
}

wxMenu* cFrameHalvex::buildFileMenu() {
    auto* file = new wxMenu();
    file->Append(ID_NEW_SCENARIO, "&New Scenario...\tCtrl+N");
    file->Append(ID_FROM_INI, "&Open...\tCtrl+O");
    auto* fromPak = new wxMenu();
    // The submenu item gets ID_FROM_PAK so fillPakMenu can find it again through
    // menuBar->FindItem.
    file->AppendSubMenu(fromPak, "Open from Game &Archive")->SetId(ID_FROM_PAK);
    auto* recent = new wxMenu();
    file->AppendSubMenu(recent, "Open &Recent")->SetId(ID_RECENT);
    file->Append(ID_OPEN_CAMPAIGN, "Open &Campaign...", "Work on every scenario of an archive at once");
    file->Append(ID_OPEN_CAMPAIGN_FOLDER, "Open Campaign &Folder...", "Work on the SCEN*.INI files of a folder at once");
    file->AppendSeparator();
    file->Append(ID_SAVE, "&Save\tCtrl+S");
    file->Append(ID_SAVE_AS, "Save &As...\tCtrl+Shift+S");
    file->Append(ID_EXPORT_PICTURE, "&Export Picture...");
    file->AppendSeparator();
    file->Append(ID_LOAD_PAK, "Load Scenario &PAK...");
    file->AppendSeparator();
    file->Append(ID_QUIT, "&Quit\tCtrl+Q");
    // loadRecentFiles uses recentFiles, so it must come after the history is created and attached
    // to the Open Recent submenu.
    recentFiles = std::make_unique<wxFileHistory>(kRecentFiles);
    recentFiles->UseMenu(recent);
    loadRecentFiles();
    return file;
}

wxMenu* cFrameHalvex::buildEditMenu() {
    auto* edit = new wxMenu();
    edit->Append(ID_UNDO, "&Undo\tCtrl+Z");
    wxMenuItem* redo = edit->Append(ID_REDO, "&Redo\tCtrl+Y");
    // Ctrl+Shift+Z as a second shortcut for Redo, beside the Ctrl+Y in the label.
    redo->AddExtraAccel(wxAcceleratorEntry(wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', ID_REDO));
    appendSelectionItems(*edit);
    return edit;
}

void cFrameHalvex::appendSelectionItems(wxMenu& edit) {
    edit.AppendSeparator();
    edit.Append(ID_CUT, "Cu&t\tCtrl+X");
    edit.Append(ID_COPY, "&Copy\tCtrl+C");
    edit.Append(ID_PASTE, "&Paste\tCtrl+V");
    edit.Append(ID_DUPLICATE, "&Duplicate\tCtrl+D");
    edit.Append(ID_SELECT_ALL, "Select &All\tCtrl+A");
    edit.AppendSeparator();
    auto* mirror = new wxMenu();
    // Four axes for ids ID_MIRROR_SELECTION_FIRST to ID_MIRROR_SELECTION_LAST; the array and the
    // id range must keep the same length.
    const char* const axes[] = {"&Left-Right", "&Top-Bottom", "&Both", "Through the &Centre"};
    for (int k = 0; k <= ID_MIRROR_SELECTION_LAST - ID_MIRROR_SELECTION_FIRST; ++k)
        mirror->Append(ID_MIRROR_SELECTION_FIRST + k, axes[k]);
    mirror->AppendSeparator();
    const cGameNames& names = mSession.game().names();
    // A radio group: "Keep the Houses" first, then one item per house pair in the order (0,1),
    // (0,2) and so on. The swap id range holds that item plus 15 pairs, as many as six houses
    // make. chosenHouseSwap walks the same loops to read the choice back, so the two must stay
    // alike.
    mirror->AppendRadioItem(ID_MIRROR_SWAP_FIRST, "&Keep the Houses");
    int id = ID_MIRROR_SWAP_FIRST + 1;
    for (int first = 0; first < cScenario::houseCount; ++first)
        for (int second = first + 1; second < cScenario::houseCount; ++second)
            mirror->AppendRadioItem(id++, shownText("Swap &" + names.houseName(first) + " and " + names.houseName(second)));
    edit.AppendSubMenu(mirror, "&Mirror Selection");
    auto* mode = new wxMenu();
    // Five entries, in the order of cMirrorMode with Off as value 0.
    const char* const modes[] = {"&Off", "&Left-Right", "&Top-Bottom", "&Both", "Through the &Centre"};
    for (int k = 0; k <= ID_MIRROR_MODE_LAST - ID_MIRROR_MODE_FIRST; ++k)
        mode->AppendRadioItem(ID_MIRROR_MODE_FIRST + k, modes[k]);
    edit.AppendSubMenu(mode, "Mirror &Placing");
    // A single binding from ID_CUT to ID_MIRROR_SWAP_LAST, so the house swap radio items also
    // reach onSelectionCommand, which only repaints for them.
    Bind(wxEVT_MENU, &cFrameHalvex::onSelectionCommand, this, ID_CUT, ID_MIRROR_SWAP_LAST);
}

std::optional<std::pair<int, int>> cFrameHalvex::chosenHouseSwap() const {
    // Counts ids exactly as appendSelectionItems hands them out. Returns nullopt when "Keep the
    // Houses" is the checked item.
    int id = ID_MIRROR_SWAP_FIRST + 1;
    for (int first = 0; first < cScenario::houseCount; ++first)
        for (int second = first + 1; second < cScenario::houseCount; ++second)
            if (menuBar->IsChecked(id++))
                return std::make_pair(first, second);
    return std::nullopt;
}

void cFrameHalvex::onSelectionCommand(wxCommandEvent& event) {
    // No surface yet means the panels are not built and there is nothing to act on.
    if (!panelSurface)
        return;
    cSelectionCommands& commands = panelSurface->selectionCommands();
    const int id = event.GetId();
    if (id == ID_CUT)
        commands.cut();
    else if (id == ID_COPY)
        commands.copy();
    else if (id == ID_PASTE)
        commands.paste();
    else if (id == ID_DUPLICATE)
        commands.duplicate();
    else if (id == ID_SELECT_ALL)
        commands.selectAll();
    else if (id >= ID_MIRROR_SELECTION_FIRST && id <= ID_MIRROR_SELECTION_LAST)
        commands.mirrorSelection(static_cast<cMirrorMode>(id - ID_MIRROR_SELECTION_FIRST + 1), chosenHouseSwap());
    else if (id >= ID_MIRROR_MODE_FIRST && id <= ID_MIRROR_MODE_LAST)
        panelSurface->mirrorMode = static_cast<cMirrorMode>(id - ID_MIRROR_MODE_FIRST);
    // Repaints for every id, without erasing the background first.
    panelSurface->Refresh(false);
}

void cFrameHalvex::showSelectionSummary() {
    // The selection summary goes in status field 1.
    if (panelSurface)
        SetStatusText(shownText(panelSurface->selectionCommands().selectionSummary()), 1);
}

void cFrameHalvex::loadRecentFiles() {
    wxConfigBase* config = wxConfigBase::Get();
    // wxFileHistory reads its entries relative to the current config path, so the path is set to
    // the recent group for the load and put back to the root afterwards.
    config->SetPath(kConfigRecent);
    recentFiles->Load(*config);
    config->SetPath("/");
    // Empty when no folder has been stored yet.
    mLastFolder = narrowText(config->Read(kConfigLastFolder, wxString()));
}

void cFrameHalvex::rememberRecentFile(const std::string& path) {
    // Stored as an absolute path, so an entry still points to the same file when the working
    // directory changes.
    const wxString absolute = wxFileName(shownText(path)).GetAbsolutePath();
    recentFiles->AddFileToHistory(absolute);
    mLastFolder = narrowText(wxFileName(absolute).GetPath());
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(kConfigRecent);
    recentFiles->Save(*config);
    config->SetPath("/");
    config->Write(kConfigLastFolder, shownText(mLastFolder));
    // Writes the history and folder out at once instead of waiting for the config object to go
    // away.
    config->Flush();
}

void cFrameHalvex::updateEditMenu() {
    const cEditHistory& history = mSession.history();
    // With the undo step named "X" the label reads "&Undo X"; with nothing to undo it is the plain
    // "&Undo".
    const std::string undo = history.canUndo() ? "&Undo " + history.undoName() : std::string("&Undo");
    const std::string redo = history.canRedo() ? "&Redo " + history.redoName() : std::string("&Redo");
    // SetLabel replaces the whole text, so the shortcut after the tab has to be added again or the
    // menu would stop showing it.
    menuBar->SetLabel(ID_UNDO, shownText(undo) + "\tCtrl+Z");
    menuBar->SetLabel(ID_REDO, shownText(redo) + "\tCtrl+Y");
    menuBar->Enable(ID_UNDO, history.canUndo());
    menuBar->Enable(ID_REDO, history.canRedo());
}

wxMenu* cFrameHalvex::buildViewMenu() {
    auto* view = new wxMenu();
    view->AppendCheckItem(ID_SHOW_MINIMAP, "Show &Minimap");
    // The minimap starts shown, so its item starts checked.
    view->Check(ID_SHOW_MINIMAP, true);
    view->AppendCheckItem(ID_SHOW_PROPERTIES, "Show P&roperties\tF4", "The selected objects' house, health, facing and order; unit pools and structures");
    view->Append(ID_HISTORY, "&History...\tCtrl+H", "The steps of the edit history; a click goes back or forth to one");
    view->AppendSeparator();
    view->Append(ID_SET_STARTING_VIEW, "Set &Starting View Here");
    view->Append(ID_PICK_STARTING_VIEW, "Pick Starting View &Cell");
    view->AppendSeparator();
    view->Append(ID_PROBLEMS, "&Problems...\tF8", "What the game will drop or do otherwise than meant");
    return view;
}

// SCENA001.INI is Atreides' first mission: the letter after "SCEN" is the
// first letter of the house's name. Names that follow no house go under "Other".
std::vector<cFrameHalvex::PakGroup> cFrameHalvex::pakScenarioGroups() const {
    std::vector<PakGroup> groups;
    const PakFile* archive = mSession.game().resources().getPak("scenario.pak");
    // With no archive mounted the list is empty, and fillPakMenu leaves the submenu without items.
    if (!archive)
        return groups;
    const std::vector<std::string> houses = mSession.game().names().houses();
    // Finds the group with this title or appends a new one, so groups come in the order their
    // first member appears in the archive.
    const auto groupOf = [&](const std::string& title) -> PakGroup& {
        for (PakGroup& group : groups)
            if (group.title == title)
                return group;
        groups.push_back({title, {}});
        return groups.back();
    };
    for (const PakEntry& entry : archive->entries()) {
        const std::string lowered = cTextValue::lowered(entry.name);
        // Members without "scen" anywhere in the name are left out; those with it but not at the
        // start go under "Other".
        if (lowered.find("scen") == std::string::npos)
            continue;
        std::string title = "Other";
        // Example: in "scena001.ini" the fifth character is 'a', so a house whose lower-case name
        // begins with 'a' becomes the title. When several houses share that letter the last one in
        // the list wins, since the loop does not stop at a match.
        if (lowered.rfind("scen", 0) == 0 && lowered.size() > 4)
            for (const std::string& house : houses)
                if (!house.empty() && cTextValue::lowered(house)[0] == lowered[4])
                    title = house;
        groupOf(title).names.push_back(lowered);
    }
    return groups;
}

void cFrameHalvex::fillPakMenu() {
    wxMenu* fromPak = menuBar->FindItem(ID_FROM_PAK)->GetSubMenu();
    // Destroys every item of the previous fill, its house submenus included, before building
    // again.
    while (fromPak->GetMenuItemCount() > 0)
        fromPak->Destroy(fromPak->FindItemByPosition(0));
    pakScenarioNames.clear();
    for (const PakGroup& group : pakScenarioGroups()) {
        auto* submenu = new wxMenu();
        for (const std::string& name : group.names) {
            // Ids stop at ID_PAK_LAST, so at most 101 members get items. The break only leaves
            // this group's loop, so each later group still gets its submenu, with no items in it.
            if (ID_PAK_FIRST + static_cast<int>(pakScenarioNames.size()) > ID_PAK_LAST)
                break;
            submenu->Append(ID_PAK_FIRST + static_cast<int>(pakScenarioNames.size()), memberLabel(name));
            // The name's index in pakScenarioNames equals its menu id minus ID_PAK_FIRST.
            pakScenarioNames.push_back(name);
        }
        fromPak->AppendSubMenu(submenu, shownText("&" + group.title));
    }
}

void cFrameHalvex::onNewScenario(wxCommandEvent&) {
    // Shown modeless and made with new; the frame's confirmDiscardChanges is handed in so the
    // dialog can ask about unsaved changes before it replaces the scenario.
    auto* dialog = new cDialogNewScenario(this, "Halvex - New Scenario", mSession);
    dialog->confirmDiscardChanges = [this] { return confirmDiscardChanges(); };
    dialog->Show();
}

void cFrameHalvex::onHouse(wxCommandEvent& event) {
    // The id's offset from ID_HOUSE_FIRST is the house index given to the session.
    mSession.setHouse(event.GetId() - ID_HOUSE_FIRST);
    menuBar->Check(event.GetId(), true);
}

void cFrameHalvex::onBasics(wxCommandEvent&) {
    {
        cDialogBasics dialog(this, "Halvex - Map Basics", mSession);
        cUserPrompts::showModal(dialog);
    }
    viewUpdate();
}

void cFrameHalvex::onChoam(wxCommandEvent&) {
    // Modal dialogs on the stack; they work on mSession, and the session's change notice handles
    // the repaint.
    cDialogChoam dialog(this, "Halvex - Choam", mSession);
    cUserPrompts::showModal(dialog);
}

void cFrameHalvex::onHouses(wxCommandEvent&) {
    cDialogHouses dialog(this, "Halvex - House Editor", mSession);
    cUserPrompts::showModal(dialog);
}

void cFrameHalvex::onReinforcements(wxCommandEvent&) {
    cDialogReinforcements dialog(this, mSession);
    cUserPrompts::showModal(dialog);
}

void cFrameHalvex::onTeams(wxCommandEvent&) {
    cDialogTeams dialog(this, mSession);
    cUserPrompts::showModal(dialog);
}

void cFrameHalvex::onKeys(wxCommandEvent&) {
    // Lists the shortcuts of kKeysText in an information box.
    cUserPrompts::messageBox(kKeysText, "Halvex - Keys", wxOK | wxICON_INFORMATION, this);
}

void cFrameHalvex::onAbout(wxCommandEvent&) {
    // The version shown comes from kVersion.
    cUserPrompts::messageBox(std::string("Halvex ") + kVersion +
                                 " - a scenario editor for the early-1990s real-time strategy game of the "
                                 "desert planet.\n\nWritten by the Halvex developers.",
                             "About", wxOK, this);
}
