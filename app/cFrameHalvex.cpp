#include "app/cFrameHalvex.h"

#include "app/cEditor.h"
#include "formats/Exception.h"
#include "game/cStructureType.h"
#include "game/cUnitType.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"
#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderers.h"
#include "render/cSurface.h"
#include "render/wholeMapPicture.h"
#include "io/writeFileAtomically.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cDialogBasics.h"
#include "ui/cDialogChoam.h"
#include "ui/cDialogHouses.h"
#include "ui/cDialogNewScenario.h"
#include "ui/cDialogReinforcements.h"
#include "ui/cDialogTeams.h"
#include "ui/cPanelMinimap.h"
#include "ui/cPanelSurface.h"
#include "ui/cUserPrompts.h"
#include "ui/halvexIcon.h"
#include "ui/surfaceToBitmap.h"
#include "ui/textConversion.h"

#include "ui/cDialogLoadWarnings.h"
#include "ui/cDialogProblems.h"

#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/tglbtn.h>
#include <wx/wrapsizer.h>

#include <cctype>
#include <filesystem>

namespace {

constexpr const char* kVersion = "1.0";
constexpr int kStructureTools = 19;
constexpr int kUnitTools = 18;
constexpr int kLastUnitTool = 25;
constexpr int kRecentFiles = 8;
constexpr unsigned kZoomMin = 1;
constexpr unsigned kZoomMax = 4;
// GTK matches patterns by letter case: every case of ".ini" is spelled out.
constexpr const char* kOpenWildcard =
    "Scenario files (*.ini)|*.[iI][nN][iI]|Amiga scenarios (any name)|*|All files|*";
constexpr const char* kSaveWildcard = "Scenario files (*.ini)|*.[iI][nN][iI]|All files|*";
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
                                  "Left click\tPlace the waiting object, or select\n"
                                  "Right click\tMenu of the object or cell\n"
                                  "Delete\tRemove the selected object\n"
                                  "R\tRotate the selected unit\n"
                                  "Arrow keys\tScroll by a cell\n"
                                  "+ and -, Ctrl+wheel\tZoom in and out\n"
                                  "Escape\tDrop the object waiting to be placed\n"
                                  "F8\tProblems the game will have with the scenario\n"
                                  "F1\tThis list";

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }
// The palette's width in tools: with the minimap above it, every tool shows
// at the default window size.
constexpr int kPaletteColumns = 4;
constexpr int kToolWidth = 40;
constexpr int kToolHeight = 30;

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
    EVT_MENU(cFrameHalvex::ID_SET_STARTING_VIEW, cFrameHalvex::onSetStartingView)
    EVT_MENU(cFrameHalvex::ID_EXPORT_PICTURE, cFrameHalvex::onExportPicture)
    EVT_TOGGLEBUTTON(wxID_ANY, cFrameHalvex::onPaletteTool)
    EVT_MENU(cFrameHalvex::ID_ABOUT, cFrameHalvex::onAbout)
wxEND_EVENT_TABLE()
    // clang-format on

    cFrameHalvex::cFrameHalvex(cEditor& editor)
    : wxFrame(nullptr, 1, "Halvex", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "frame"),
      mSession(editor.session()), mRenderers(editor.renderers()) {
    demoData = editor.onDemoData();
    buildMenus();
    SetIcon(wxIcon(halvexIcon));
    SetBackgroundColour(wxColour(0, 0, 0, 255));
    buildPanels();
    buildStatusBar();
    SetSize(756, 550);
    SetMinSize(wxSize(756, 550));

    pakScenarioCount = 1;
    // What the first frame does not show waits for the event loop's first
    // turn, which comes after that frame: the archive's scenarios in their
    // submenu and the palette's tools, each a toolkit widget to make and draw.
    CallAfter([this] {
        fillPakMenu();
        addToolPalette();
    });
    bindEverydayKeys();
    mSubscription = mSession.subscribe([this](cSessionChange change) { onSessionChange(change); });
    updateTitle();
    updateEditMenu();
    showProblemCount();
}

cFrameHalvex::~cFrameHalvex() { mSession.unsubscribe(mSubscription); }

void cFrameHalvex::onSessionChange(cSessionChange change) {
    updateTitle();
    updateEditMenu();
    if (change == cSessionChange::DocumentReplaced || change == cSessionChange::DocumentEdited)
        showProblemCount();
    if (change == cSessionChange::DocumentReplaced)
        viewUpdate();
    if (change == cSessionChange::PendingChanged || change == cSessionChange::DocumentReplaced)
        markChosenTool();
    if (change == cSessionChange::DocumentReplaced || change == cSessionChange::DocumentEdited ||
        change == cSessionChange::PreviewChanged) {
        Refresh(false);
        if (panelSurface)
            panelSurface->Refresh(false);
        if (panelMinimap)
            panelMinimap->Refresh(false);
    }
    if (change == cSessionChange::SelectionChanged && panelSurface)
        panelSurface->Refresh(false);
}

void cFrameHalvex::buildMenus() {
    menuBar = new wxMenuBar();

    menuBar->Append(buildFileMenu(), "&File");
    menuBar->Append(buildEditMenu(), "&Edit");

    auto* houses = new wxMenu();
    const char* houseLabels[] = {"Harkonnen", "Atreides", "Ordos", "Fremen", "Sardauka", "Mercenaries"};
    for (int i = 0; i < 6; ++i)
        houses->AppendRadioItem(ID_HOUSE_FIRST + i, houseLabels[i]);
    houses->Check(ID_HOUSE_FIRST, true);
    menuBar->Append(houses, "&House");

    auto* scenario = new wxMenu();
    scenario->Append(ID_BASICS, "Basics");
    scenario->Append(ID_CHOAM, "Choam");
    scenario->Append(ID_HOUSES, "Houses");
    scenario->Append(ID_REINFORCEMENTS, "Reinforcements");
    scenario->Append(ID_TEAMS, "Teams");
    menuBar->Append(scenario, "&Scenario");

    menuBar->Append(buildViewMenu(), "&View");

    auto* help = new wxMenu();
    help->Append(ID_KEYS, "&Keys\tF1");
    help->Append(ID_ABOUT, "&About");
    menuBar->Append(help, "Help");

    SetMenuBar(menuBar);
}

wxMenu* cFrameHalvex::buildFileMenu() {
    auto* file = new wxMenu();
    file->Append(ID_NEW_SCENARIO, "&New Scenario...\tCtrl+N");
    file->Append(ID_FROM_INI, "&Open...\tCtrl+O");
    auto* fromPak = new wxMenu();
    fromPak->Append(ID_PAK_FIRST, "SCEN");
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

void cFrameHalvex::updateTitle() {
    const cScenarioSource& source = mSession.source();
    std::string name = source.kind == cScenarioSource::Kind::None ? std::string("Untitled")
                       : source.onDisk()                        ? fileNameOf(source.name)
                                                                : source.name;
    if (mSession.document().modified())
        name += "*";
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
    if (event.HasModifiers()) {
        event.Skip();
        return;
    }
    if (key == WXK_ESCAPE && mSession.pending()) {
        mSession.dropPending();
    } else if ((key == '+' || key == '=' || key == WXK_NUMPAD_ADD) && panelSurface) {
        panelSurface->viewUpdate(std::min(panelSurface->zoom + 1, kZoomMax), 0, 0);
    } else if ((key == '-' || key == WXK_NUMPAD_SUBTRACT) && panelSurface) {
        panelSurface->viewUpdate(std::max(panelSurface->zoom - 1, kZoomMin), 0, 0);
    } else {
        event.Skip();
    }
}

wxMenu* cFrameHalvex::buildViewMenu() {
    auto* view = new wxMenu();
    view->AppendCheckItem(ID_SHOW_MINIMAP, "Show &Minimap");
    view->Check(ID_SHOW_MINIMAP, true);
    view->AppendSeparator();
    view->Append(ID_SET_STARTING_VIEW, "Set &Starting View Here");
    view->AppendSeparator();
    view->Append(ID_PROBLEMS, "&Problems...\tF8", "What the game will drop or do otherwise than meant");
    return view;
}

void cFrameHalvex::buildPanels() {
    panelSurface = new cPanelSurface(this, mSession, mRenderers);
    sidePanel = new wxPanel(this, wxID_ANY);
    panelMinimap = new cPanelMinimap(sidePanel, mRenderers);
    panelSurface->minimapView = panelMinimap;
    panelMinimap->mapView = panelSurface;

    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(panelMinimap, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
    sidePanel->SetSizer(side);
    // The palette comes after the first frame; the map keeps the width it
    // leaves, so it is not laid out and painted twice.
    sidePanel->SetMinSize(wxSize(paletteWidth(), -1));

    auto* main = new wxBoxSizer(wxHORIZONTAL);
    main->Add(panelSurface, 1, wxEXPAND);
    main->Add(sidePanel, 0, wxEXPAND);
    SetSizer(main);
}

int cFrameHalvex::paletteWidth() {
    return kPaletteColumns * (kToolWidth + 2) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
}

void cFrameHalvex::addToolPalette() {
    toolPalette = new wxScrolledWindow(sidePanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    toolPalette->SetSizer(new wxWrapSizer(wxHORIZONTAL));
    toolPalette->SetMinSize(wxSize(paletteWidth(), -1));
    toolPalette->SetScrollRate(0, kToolHeight);
    sidePanel->GetSizer()->Add(toolPalette, 1, wxEXPAND);
    addPaletteTools();
}

void cFrameHalvex::addPaletteTools() {
    wxSizer* tools = toolPalette->GetSizer();
    cResources& resources = mSession.game().resources();
    cGameTables& tables = mSession.game().tables();
    cSurface picture(32, 24);
    auto addTool = [&](int id, uint16_t iconShape, const std::string& name) {
        picture.fill(0);
        blitSdlSurface(resources.getShape(iconShape, 0), picture, 0, 0);
        auto* button = new wxBitmapToggleButton(toolPalette, id, surfaceToBitmap(picture.surface), wxDefaultPosition,
                                                wxSize(kToolWidth, kToolHeight), wxBU_EXACTFIT);
        button->SetToolTip(shownText(name));
        button->SetName(shownText(name));
        tools->Add(button, 0, wxALL, 1);
    };
    for (int i = 0; i < kStructureTools; ++i)
        if (const cStructureType* type = tables.structureType(i))
            addTool(ID_TOOLBAR_STRUCTURES + i, type->iconShape, type->name);
    for (int i = 0; i <= kLastUnitTool; ++i) {
        if (i >= kUnitTools && i != kLastUnitTool)
            continue;
        if (const cUnitType* type = tables.unitType(i))
            addTool(ID_TOOLBAR_UNITS + i, type->iconShape, type->name);
    }
    sidePanel->Layout();
    toolPalette->FitInside();
    markChosenTool();
}

void cFrameHalvex::buildStatusBar() {
    CreateStatusBar(3);
    const int widths[] = {-3, -2, 200};
    GetStatusBar()->SetStatusWidths(3, widths);
    panelSurface->showHover = [this](const std::string& text) { SetStatusText(shownText(text), 0); };
    panelSurface->showMessage = [this](const std::string& text) { SetStatusText(shownText(text), 1); };
}

void cFrameHalvex::showProblemCount() {
    SetStatusText(shownText(cProblem::summary(mSession.problems())), 2);
}

cDialogProblems& cFrameHalvex::showProblems() {
    if (!problemsWindow)
        problemsWindow = new cDialogProblems(this, mSession, [this](const cProblem& problem) { goToProblem(problem); });
    problemsWindow->Show();
    problemsWindow->Raise();
    return *problemsWindow;
}

void cFrameHalvex::goToProblem(const cProblem& problem) {
    if (problem.object)
        mSession.selectObject(*problem.object);
    if (!problem.cell)
        return;
    mRenderers.playfield().centreOn(static_cast<uint16_t>(*problem.cell));
    panelSurface->Refresh(false);
    if (panelMinimap)
        panelMinimap->Refresh(false);
}

void cFrameHalvex::onProblems(wxCommandEvent&) { showProblems(); }

void cFrameHalvex::markChosenTool() {
    if (!toolPalette)
        return;
    const cObject* pending = mSession.pending();
    int chosen = wxID_NONE;
    if (pending)
        chosen = (pending->isStructure() ? ID_TOOLBAR_STRUCTURES : ID_TOOLBAR_UNITS) + pending->typeIndex;
    for (wxWindow* child : toolPalette->GetChildren())
        if (auto* button = dynamic_cast<wxBitmapToggleButton*>(child))
            button->SetValue(button->GetId() == chosen);
}

void cFrameHalvex::onPaletteTool(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id >= ID_TOOLBAR_UNITS && id <= ID_UNIT_TOOL_LAST)
        onPickUnit(event);
    else if (id >= ID_TOOLBAR_STRUCTURES && id <= ID_STRUCTURE_TOOL_LAST)
        onPickStructure(event);
    markChosenTool();
    if (panelSurface)
        panelSurface->SetFocus();
}

void cFrameHalvex::onShowMinimap(wxCommandEvent& event) {
    panelMinimap->Show(event.IsChecked());
    menuBar->Check(ID_SHOW_MINIMAP, panelMinimap->IsShown());
    sidePanel->Layout();
}

void cFrameHalvex::onSetStartingView(wxCommandEvent&) { panelSurface->setStartingViewHere(); }

void cFrameHalvex::exportPicture(const std::string& path) {
    try {
        const std::string png = wholeMapPicture(mSession, static_cast<int>(panelSurface->zoom));
        writeFileAtomically(path, png);
    } catch (const std::exception& failure) {
        cUserPrompts::messageBox(shownText("Could not export \"" + path + "\":\n\n" + failure.what()),
                                 "Halvex - Export Picture", wxOK | wxICON_ERROR, this);
        return;
    }
    SetStatusText(shownText("Exported the play area to " + path), 1);
}

void cFrameHalvex::onExportPicture(wxCommandEvent&) {
    wxFileDialog dialog(this, "Export Picture", "", "map.png", "PNG pictures (*.png)|*.png",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const wxString path = cUserPrompts::chooseFile(dialog);
    if (!path.empty())
        exportPicture(narrowText(path));
}

void cFrameHalvex::fillPakMenu() {
    wxMenu* fromPak = menuBar->FindItem(ID_FROM_PAK)->GetSubMenu();
    for (int id = ID_PAK_FIRST; id < ID_PAK_FIRST + pakScenarioCount; ++id)
        if (fromPak->FindItem(id))
            fromPak->Destroy(id);
    pakScenarioCount = 0;
    const PakFile* archive = mSession.game().resources().getPak("scenario.pak");
    if (!archive)
        return;
    for (const PakEntry& entry : archive->entries()) {
        std::string lowered = entry.name;
        for (char& c : lowered)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lowered.find("scen") == std::string::npos)
            continue;
        fromPak->Append(ID_PAK_FIRST + pakScenarioCount, shownText(lowered));
        ++pakScenarioCount;
    }
}

void cFrameHalvex::viewUpdate() {
    if (panelSurface)
        panelSurface->viewUpdate(0, 0, 0);
}

bool cFrameHalvex::confirmDiscardChanges() {
    if (!mSession.document().modified())
        return true;
    const int answer = cUserPrompts::messageBox("The scenario has unsaved changes.\n\nSave them first?", "Halvex",
                                                wxYES_NO | wxCANCEL | wxICON_QUESTION, this);
    if (answer == wxCANCEL)
        return false;
    if (answer == wxNO)
        return true;
    return save();
}

bool cFrameHalvex::loadScenario(const cScenarioSource& source) {
    try {
        mSession.open(source);
    } catch (const formats::Exception& failure) {
        cUserPrompts::messageBox(shownText("Could not load \"" + source.name + "\":\n\n" + failure.message +
                                           "\n\nThe open scenario is unchanged."),
                                 "Halvex - Load Scenario", wxOK | wxICON_ERROR, this);
        return false;
    }
    if (source.onDisk())
        rememberRecentFile(source.name);
    showLoadWarnings(source.name);
    return true;
}

bool cFrameHalvex::openFile(const std::string& path) {
    try {
        mSession.openFile(path);
    } catch (const formats::Exception& failure) {
        cUserPrompts::messageBox(shownText("Could not open \"" + path + "\":\n\n" + failure.message +
                                           "\n\nThe open scenario is unchanged."),
                                 "Halvex - Open Scenario", wxOK | wxICON_ERROR, this);
        return false;
    }
    rememberRecentFile(path);
    showLoadWarnings(path);
    return true;
}

void cFrameHalvex::showLoadWarnings(const std::string& name) {
    const std::vector<cLoadWarning>& warnings = mSession.loadWarnings();
    if (warnings.empty())
        return;
    std::vector<std::string> lines;
    for (const cLoadWarning& warning : warnings)
        lines.push_back(warning.text());
    cDialogLoadWarnings dialog(this, fileNameOf(name), lines);
    cUserPrompts::showModal(dialog);
}

bool cFrameHalvex::saveScenario(const std::string& path) {
    try {
        mSession.save(path);
    } catch (const formats::Exception& failure) {
        cUserPrompts::messageBox(shownText("Could not save \"" + path + "\":\n\n" + failure.what()),
                                 "Halvex - Save Scenario", wxOK | wxICON_ERROR, this);
        return false;
    }
    rememberRecentFile(path);
    return true;
}

// The toolkit's file dialogs take long to build and most sessions never
// open one, so each is made when first asked for.
wxFileDialog& cFrameHalvex::openDialog() {
    if (!dialogOpen)
        dialogOpen = new wxFileDialog(this, "Choose a file", "", "", kOpenWildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                                      wxDefaultPosition, wxDefaultSize, "filedlg");
    return *dialogOpen;
}

wxFileDialog& cFrameHalvex::saveDialog() {
    if (!dialogSave)
        dialogSave = new wxFileDialog(this, "Choose a file", "", "", kSaveWildcard, wxFD_SAVE, wxDefaultPosition,
                                      wxDefaultSize, "filedlg");
    return *dialogSave;
}

bool cFrameHalvex::save() {
    const cScenarioSource& source = mSession.source();
    if (source.kind == cScenarioSource::Kind::IniFile)
        return saveScenario(source.name);
    return saveAs();
}

void cFrameHalvex::prefillSaveDialog() {
    const cScenarioSource& source = mSession.source();
    std::string name = source.kind == cScenarioSource::Kind::None ? std::string("SCENARIO.INI") : fileNameOf(source.name);
    const std::filesystem::path asIni = std::filesystem::path(name).replace_extension(".INI");
    if (source.kind == cScenarioSource::Kind::AmigaFile)
        name = asIni.string();
    std::string folder = mLastFolder;
    if (source.onDisk())
        folder = std::filesystem::path(source.name).parent_path().string();
    saveDialog().SetFilename(shownText(name));
    if (!folder.empty())
        saveDialog().SetDirectory(shownText(folder));
}

bool cFrameHalvex::saveAs() {
    saveDialog().SetMessage("Save Scenario");
    prefillSaveDialog();
    const wxString path = cUserPrompts::chooseFile(saveDialog());
    if (path.empty())
        return false;
    if (wxFileExists(path)) {
        const int answer = cUserPrompts::messageBox("\"" + path + "\" already exists.\n\nReplace it?",
                                                    "Halvex - Save Scenario", wxYES_NO | wxICON_QUESTION, this);
        if (answer != wxYES)
            return false;
    }
    return saveScenario(narrowText(path));
}

void cFrameHalvex::onPickUnit(wxCommandEvent& event) {
    mSession.choosePending(cObject::Kind::Unit, static_cast<uint16_t>(event.GetId() - ID_TOOLBAR_UNITS));
}

void cFrameHalvex::onPickStructure(wxCommandEvent& event) {
    mSession.choosePending(cObject::Kind::Structure, static_cast<uint16_t>(event.GetId() - ID_TOOLBAR_STRUCTURES));
}

void cFrameHalvex::onLoadFromPak(wxCommandEvent& event) {
    wxMenuItem* item = menuBar->FindItem(event.GetId());
    if (!item || !confirmDiscardChanges())
        return;
    loadScenario({cScenarioSource::Kind::GameArchive, narrowText(item->GetItemLabelText())});
}

void cFrameHalvex::onLoadFromIni(wxCommandEvent&) {
    if (!confirmDiscardChanges())
        return;
    openDialog().SetMessage("Open Scenario");
    if (!mLastFolder.empty())
        openDialog().SetDirectory(shownText(mLastFolder));
    const wxString path = cUserPrompts::chooseFile(openDialog());
    if (!path.empty())
        openFile(narrowText(path));
}

void cFrameHalvex::onRecent(wxCommandEvent& event) {
    const wxString path = recentFiles->GetHistoryFile(static_cast<size_t>(event.GetId() - wxID_FILE1));
    if (path.empty() || !confirmDiscardChanges())
        return;
    if (!openFile(narrowText(path)) && !wxFileExists(path))
        recentFiles->RemoveFileFromHistory(static_cast<size_t>(event.GetId() - wxID_FILE1));
}

void cFrameHalvex::onLoadPak(wxCommandEvent&) {
    openDialog().SetMessage("Load Scenario PAK");
    openDialog().SetWildcard("Archives (*.pak)|*.[pP][aA][kK]|All files|*");
    const wxString path = cUserPrompts::chooseFile(openDialog());
    openDialog().SetWildcard(kOpenWildcard);
    if (path.empty())
        return;
    // A file that is no archive leaves the mounted one in place, so the list
    // of scenarios the user had stays usable.
    if (!mSession.game().resources().mountPak(narrowText(path), false, "scenario.pak"))
        cUserPrompts::messageBox("\"" + path + "\" cannot be read as a PAK archive; the scenario list is unchanged.",
                                 "Halvex - Load Scenario PAK", wxOK | wxICON_ERROR, this);
    fillPakMenu();
}

void cFrameHalvex::onSave(wxCommandEvent&) { save(); }

void cFrameHalvex::onSaveAs(wxCommandEvent&) { saveAs(); }

void cFrameHalvex::onUndo(wxCommandEvent&) { mSession.undo(); }

void cFrameHalvex::onRedo(wxCommandEvent&) { mSession.redo(); }

void cFrameHalvex::onKeys(wxCommandEvent&) {
    cUserPrompts::messageBox(kKeysText, "Halvex - Keys", wxOK | wxICON_INFORMATION, this);
}

void cFrameHalvex::onNewScenario(wxCommandEvent&) {
    auto* dialog = new cDialogNewScenario(this, "Halvex - New Scenario", mSession);
    dialog->confirmDiscardChanges = [this] { return confirmDiscardChanges(); };
    dialog->Show();
}

void cFrameHalvex::onQuit(wxCommandEvent&) { Close(false); }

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

void cFrameHalvex::onAbout(wxCommandEvent&) {
    cUserPrompts::messageBox(std::string("Halvex ") + kVersion +
                                 " - a scenario editor for the early-1990s real-time strategy game of the "
                                 "desert planet.\n\nWritten by the Halvex developers.",
                             "About", wxOK, this);
}

void cFrameHalvex::onClose(wxCloseEvent& event) {
    if (event.CanVeto() && !confirmDiscardChanges()) {
        event.Veto();
        return;
    }
    Destroy();
}
