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
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/menu.h>


namespace {

constexpr const char* kVersion = "1.0";
constexpr int kRecentFiles = 8;
constexpr const char* kConfigLastFolder = "/Files/LastFolder";
constexpr const char* kConfigRecent = "/RecentFiles";

constexpr const char* kKeysText = "Keys of the map editor\n\n"
                                  "Ctrl+N\tNew scenario\n"
                                  "Ctrl+O\tOpen a scenario file\n"
                                  "Ctrl+S\tSave (back to the file it came from)\n"
                                  "Ctrl+Shift+S\tSave under another name\n"
                                  "Ctrl+Z\tUndo\n"
                                  "Ctrl+Y, Ctrl+Shift+Z\tRedo\n"
                                  "Ctrl+Q\tQuit\n\n"
                                  "Left click\tPlace the waiting object, or select (Shift: add to the selection)\n"
                                  "Right click\tMenu of the object or cell\n"
                                  "Delete\tRemove the selected objects\n"
                                  "R, Shift+R\tTurn the selected units an eighth right, left\n"
                                  "Arrow keys\tScroll by a cell (Shift: by eight)\n"
                                  "+ and -, Ctrl+wheel\tZoom in and out\n"
                                  "Escape\tDrop the object waiting to be placed\n"
                                  "F8\tProblems the game will have with the scenario\n"
                                  "F1\tThis list";

} // namespace

void cFrameHalvex::buildMenus() {
    menuBar = new wxMenuBar();

    menuBar->Append(buildFileMenu(), "&File");
    menuBar->Append(buildEditMenu(), "&Edit");

    auto* houses = new wxMenu();
    const cGameNames& names = mSession.game().names();
    for (int i = 0; i < cScenario::houseCount; ++i)
        houses->AppendRadioItem(ID_HOUSE_FIRST + i, shownText("&" + names.houseName(i)));
    houses->Check(ID_HOUSE_FIRST, true);
    menuBar->Append(houses, "&House");

    auto* scenario = new wxMenu();
    scenario->Append(ID_BASICS, "&Basics...");
    scenario->Append(ID_CHOAM, "&Choam...");
    scenario->Append(ID_HOUSES, "&Houses...");
    scenario->Append(ID_REINFORCEMENTS, "&Reinforcements...");
    scenario->Append(ID_TEAMS, "&Teams...");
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
    file->AppendSubMenu(fromPak, "Open from Game &Archive")->SetId(ID_FROM_PAK);
    auto* recent = new wxMenu();
    file->AppendSubMenu(recent, "Open &Recent")->SetId(ID_RECENT);
    file->AppendSeparator();
    file->Append(ID_SAVE, "&Save\tCtrl+S");
    file->Append(ID_SAVE_AS, "Save &As...\tCtrl+Shift+S");
    file->Append(ID_EXPORT_PICTURE, "&Export Picture...");
    file->AppendSeparator();
    file->Append(ID_LOAD_PAK, "Load Scenario &PAK...");
    file->AppendSeparator();
    file->Append(ID_QUIT, "&Quit\tCtrl+Q");
    recentFiles = std::make_unique<wxFileHistory>(kRecentFiles);
    recentFiles->UseMenu(recent);
    loadRecentFiles();
    return file;
}

wxMenu* cFrameHalvex::buildEditMenu() {
    auto* edit = new wxMenu();
    edit->Append(ID_UNDO, "&Undo\tCtrl+Z");
    wxMenuItem* redo = edit->Append(ID_REDO, "&Redo\tCtrl+Y");
    redo->AddExtraAccel(wxAcceleratorEntry(wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', ID_REDO));
    return edit;
}

void cFrameHalvex::loadRecentFiles() {
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(kConfigRecent);
    recentFiles->Load(*config);
    config->SetPath("/");
    mLastFolder = narrowText(config->Read(kConfigLastFolder, wxString()));
}

void cFrameHalvex::rememberRecentFile(const std::string& path) {
    const wxString absolute = wxFileName(shownText(path)).GetAbsolutePath();
    recentFiles->AddFileToHistory(absolute);
    mLastFolder = narrowText(wxFileName(absolute).GetPath());
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(kConfigRecent);
    recentFiles->Save(*config);
    config->SetPath("/");
    config->Write(kConfigLastFolder, shownText(mLastFolder));
    config->Flush();
}

void cFrameHalvex::updateEditMenu() {
    const cEditHistory& history = mSession.history();
    const std::string undo = history.canUndo() ? "&Undo " + history.undoName() : std::string("&Undo");
    const std::string redo = history.canRedo() ? "&Redo " + history.redoName() : std::string("&Redo");
    menuBar->SetLabel(ID_UNDO, shownText(undo) + "\tCtrl+Z");
    menuBar->SetLabel(ID_REDO, shownText(redo) + "\tCtrl+Y");
    menuBar->Enable(ID_UNDO, history.canUndo());
    menuBar->Enable(ID_REDO, history.canRedo());
}

wxMenu* cFrameHalvex::buildViewMenu() {
    auto* view = new wxMenu();
    view->AppendCheckItem(ID_SHOW_MINIMAP, "Show &Minimap");
    view->Check(ID_SHOW_MINIMAP, true);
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
    if (!archive)
        return groups;
    const std::vector<std::string> houses = mSession.game().names().houses();
    const auto groupOf = [&](const std::string& title) -> PakGroup& {
        for (PakGroup& group : groups)
            if (group.title == title)
                return group;
        groups.push_back({title, {}});
        return groups.back();
    };
    for (const PakEntry& entry : archive->entries()) {
        const std::string lowered = cTextValue::lowered(entry.name);
        if (lowered.find("scen") == std::string::npos)
            continue;
        std::string title = "Other";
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
    while (fromPak->GetMenuItemCount() > 0)
        fromPak->Destroy(fromPak->FindItemByPosition(0));
    pakScenarioNames.clear();
    for (const PakGroup& group : pakScenarioGroups()) {
        auto* submenu = new wxMenu();
        for (const std::string& name : group.names) {
            if (ID_PAK_FIRST + static_cast<int>(pakScenarioNames.size()) > ID_PAK_LAST)
                break;
            submenu->Append(ID_PAK_FIRST + static_cast<int>(pakScenarioNames.size()), shownText(name));
            pakScenarioNames.push_back(name);
        }
        fromPak->AppendSubMenu(submenu, shownText("&" + group.title));
    }
}

void cFrameHalvex::onNewScenario(wxCommandEvent&) {
    auto* dialog = new cDialogNewScenario(this, "Halvex - New Scenario", mSession);
    dialog->confirmDiscardChanges = [this] { return confirmDiscardChanges(); };
    dialog->Show();
}

void cFrameHalvex::onHouse(wxCommandEvent& event) {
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
    cUserPrompts::messageBox(kKeysText, "Halvex - Keys", wxOK | wxICON_INFORMATION, this);
}

void cFrameHalvex::onAbout(wxCommandEvent&) {
    cUserPrompts::messageBox(std::string("Halvex ") + kVersion +
                                 " - a scenario editor for the early-1990s real-time strategy game of the "
                                 "desert planet.\n\nWritten by the Halvex developers.",
                             "About", wxOK, this);
}
