/*
 * Carries the main frame's file commands: opening scenarios from the game archive, from a file or
 * from the recent list, saving, saving as, and mounting another scenario archive. Each load or
 * save goes through the session and turns a formats::Exception into an error box, leaving the
 * session as it was and returning false. On success the path joins the recent files and any load
 * warnings are shown. Commands that replace the scenario pass through confirmDiscardChanges first,
 * which also closes an open campaign.
 */
#include "app/cFrameHalvex.h"

#include "app/fileNameOf.h"
#include "formats/Exception.h"
#include "model/cScenario.h"
#include "resources/cResources.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cCampaignWindow.h"
#include "ui/cDialogLoadWarnings.h"
#include "ui/cUserPrompts.h"
#include "ui/textConversion.h"

#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/menu.h>

#include <filesystem>

namespace {

// GTK matches patterns by letter case: every case of ".ini" is spelled out.
constexpr const char* kOpenWildcard =
    "Scenario files (*.ini)|*.[iI][nN][iI]|Amiga scenarios (any name)|*|All files|*";
// Unlike the open wildcard it offers no Amiga entry.
constexpr const char* kSaveWildcard = "Scenario files (*.ini)|*.[iI][nN][iI]|All files|*";

} // namespace

bool cFrameHalvex::confirmDiscardChanges() {
    // A campaign that refuses to close cancels the caller's command as well.
    if (!closeCampaign())
        return false;
    if (!mSession.document().modified())
        return true;
    // Yes saves through save(), so a failed or cancelled save also cancels the caller's command;
    // No discards the changes.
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
    // Only sources for which onDisk() holds are added to the recent files.
    if (source.onDisk())
        rememberRecentFile(source.name);
    // Warnings come only after a successful load, from the session's list for this source.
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
    // With no warnings no dialog appears at all.
    if (warnings.empty())
        return;
    std::vector<std::string> lines;
    for (const cLoadWarning& warning : warnings)
        lines.push_back(warning.text());
    // The dialog is titled with fileNameOf of the source name, not the full path.
    cDialogLoadWarnings dialog(this, fileNameOf(name), lines);
    cUserPrompts::showModal(dialog);
}

bool cFrameHalvex::saveScenario(const std::string& path) {
    try {
        mSession.save(path);
    } catch (const formats::Exception& failure) {
        cUserPrompts::messageBox(shownText("Could not save \"" + path + "\":\n\n" + failure.message),
                                 "Halvex - Save Scenario", wxOK | wxICON_ERROR, this);
        return false;
    }
    rememberRecentFile(path);
    return true;
}

// The toolkit's file dialogs take long to build and most sessions never
// open one, so each is made when first asked for.
wxFileDialog& cFrameHalvex::openDialog() {
    // Made as a child of the frame, so the toolkit destroys it along with the frame.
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
    // A campaign member on show is saved by the campaign window instead of the session.
    if (campaignWindow && campaignWindow->showsMember())
        return campaignWindow->save();
    const cScenarioSource& source = mSession.source();
    // Only an INI file source is written back to its own path; every other kind of source goes
    // through Save As.
    if (source.kind == cScenarioSource::Kind::IniFile)
        return saveScenario(source.name);
    return saveAs();
}

void cFrameHalvex::prefillSaveDialog() {
    const cScenarioSource& source = mSession.source();
    // The name comes from the source except when there is none, which gives "SCENARIO.INI".
    std::string name = source.kind == cScenarioSource::Kind::None ? std::string("SCENARIO.INI") : fileNameOf(source.name);
    const std::filesystem::path asIni = std::filesystem::path(name).replace_extension(".INI");
    // An Amiga source takes the .INI extension: a name "MISSION1" becomes "MISSION1.INI", and
    // "SCEN.DAT" would become "SCEN.INI".
    if (source.kind == cScenarioSource::Kind::AmigaFile)
        name = asIni.string();
    std::string folder = mLastFolder;
    // A source on disk suggests its own folder; otherwise the last folder used is offered.
    if (source.onDisk())
        folder = std::filesystem::path(source.name).parent_path().string();
    saveDialog().SetFilename(shownText(name));
    // An empty folder leaves the dialog's directory as it was.
    if (!folder.empty())
        saveDialog().SetDirectory(shownText(folder));
}

bool cFrameHalvex::saveAs() {
    saveDialog().SetMessage("Save Scenario");
    prefillSaveDialog();
    const wxString path = cUserPrompts::chooseFile(saveDialog());
    if (path.empty())
        return false;
    // The save dialog is made without an overwrite prompt, so replacing an existing file is asked
    // about here.
    if (wxFileExists(path)) {
        const int answer = cUserPrompts::messageBox("\"" + path + "\" already exists.\n\nReplace it?",
                                                    "Halvex - Save Scenario", wxYES_NO | wxICON_QUESTION, this);
        if (answer != wxYES)
            return false;
    }
    return saveScenario(narrowText(path));
}

void cFrameHalvex::onLoadFromPak(wxCommandEvent& event) {
    // Menu ids from ID_PAK_FIRST index pakScenarioNames by their offset; an id past the end of the
    // list is ignored.
    const size_t index = static_cast<size_t>(event.GetId() - ID_PAK_FIRST);
    if (index >= pakScenarioNames.size() || !confirmDiscardChanges())
        return;
    loadScenario({cScenarioSource::Kind::GameArchive, pakScenarioNames[index]});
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
    // The entry is dropped only when opening failed and the file no longer exists; a file that
    // exists but will not load stays in the list.
    if (!openFile(narrowText(path)) && !wxFileExists(path))
        recentFiles->RemoveFileFromHistory(static_cast<size_t>(event.GetId() - wxID_FILE1));
}

void cFrameHalvex::onLoadPak(wxCommandEvent&) {
    openDialog().SetMessage("Load Scenario PAK");
    // The shared open dialog takes the archive filter for this one call and gets the scenario
    // filter back right after it.
    openDialog().SetWildcard("Archives (*.pak)|*.[pP][aA][kK]|All files|*");
    const wxString path = cUserPrompts::chooseFile(openDialog());
    openDialog().SetWildcard(kOpenWildcard);
    if (path.empty())
        return;
    // A file that is no archive leaves the mounted one in place, so the list
    // of scenarios the user had stays usable.
    if (!mSession.game().resources().mountPak(narrowText(path), false, "scenario.pak")) {
        cUserPrompts::messageBox("\"" + path + "\" cannot be read as a PAK archive; the scenario list is unchanged.",
                                 "Halvex - Load Scenario PAK", wxOK | wxICON_ERROR, this);
        return;
    }
    // The archive menu is rebuilt from the newly mounted archive before the summary box appears.
    fillPakMenu();
    cUserPrompts::messageBox(pakLoadedText(fileNameOf(narrowText(path))), "Halvex - Load Scenario PAK",
                             wxOK | wxICON_INFORMATION, this);
}

// What the loaded archive brought, by house: how many scenarios, from the
// first name to the last, and where to find them.
std::string cFrameHalvex::pakLoadedText(const std::string& archiveName) const {
    // Each group becomes one line of title, count and first-to-last names: three names A, B and C
    // give "title: 3 (A to C)", while a group of one shows only its name.
    const std::vector<PakGroup> groups = pakScenarioGroups();
    if (groups.empty())
        return "Loaded " + archiveName + ": it holds no scenarios (no member is named SCEN...). The game archive "
               "menu is empty until another archive is loaded.";
    std::string text = "Loaded " + archiveName + ":\n";
    for (const PakGroup& group : groups)
        text += "\n" + group.title + ": " + std::to_string(group.names.size()) + " (" + group.names.front() +
                (group.names.size() > 1 ? " to " + group.names.back() : std::string()) + ")";
    return text + "\n\nOpen them from File > Open from Game Archive.";
}

// The result is dropped; a failed save has already shown its own message.
void cFrameHalvex::onSave(wxCommandEvent&) { save(); }

void cFrameHalvex::onSaveAs(wxCommandEvent&) { saveAs(); }

// The undo menu item hands straight to the session, whose change notice then refreshes the frame.
void cFrameHalvex::onUndo(wxCommandEvent&) { mSession.undo(); }

void cFrameHalvex::onRedo(wxCommandEvent&) { mSession.redo(); }
