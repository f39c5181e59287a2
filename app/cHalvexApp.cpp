/*
 * Runs the editor's start-up and shut-down as the wx application object. OnInit reads the
 * arguments, finds a game folder through cGameFolderSearch, hands it the preload and drops the
 * preload straight after, opens the main frame on the editor and then opens the scenario asked
 * for. When OnInit returns false, the program ends before the event loop. mEditor owns the editor
 * until OnExit frees it.
 */
#include "app/cHalvexApp.h"

#include "app/cEditor.h"
#include "app/cEditorArguments.h"
#include "app/cEditorPreload.h"
#include "app/cFrameHalvex.h"
#include "app/cGameFolderSearch.h"
#include "app/reportEventFailure.h"
#include "ui/textConversion.h"

#include <wx/config.h>
#include <wx/image.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

cHalvexApp::cHalvexApp(std::unique_ptr<cEditorPreload> preload) : mPreload(std::move(preload)) {}

cHalvexApp::~cHalvexApp() = default;

bool cHalvexApp::readArguments() {
    std::vector<std::string> arguments;
    // The index starts at 1 to skip the program's own name.
    for (int index = 1; index < argc; ++index)
        arguments.push_back(narrowText(argv[index]));
    const std::optional<cEditorArguments> parsed = cEditorArguments::parse(arguments);
    if (!parsed) {
        std::fputs(cEditorArguments::usage, stderr);
        return false;
    }
    mDataFolder = parsed->dataFolder;
    mScenarioFile = parsed->scenarioFile;
    return true;
}

bool cHalvexApp::OnInit() {
    SetAppName("halvex");
    wxInitAllImageHandlers();
    if (!readArguments())
        return false;
    const wxString remembered = wxConfigBase::Get()->Read(cGameFolderSearch::configKey, wxString());
    mEditor =
        cGameFolderSearch::start(cGameFolderSearch::candidates(mDataFolder, narrowText(remembered)), mPreload.get());
    mPreload.reset();
    if (!mEditor)
        return false;
    auto* frame = new cFrameHalvex(*mEditor);
    SetTopWindow(frame);
    frame->Show();
    // The kind decides: an INI file goes to openFile, any other named source goes to loadScenario,
    // and with no argument the frame shows the first scenario's load warnings.
    const cScenarioSource named = mScenarioFile ? cScenarioSource::fromArgument(*mScenarioFile) : cScenarioSource{};
    if (named.kind == cScenarioSource::Kind::IniFile)
        frame->openFile(named.name);
    else if (mScenarioFile)
        frame->loadScenario(named);
    else
        frame->showLoadWarnings(mEditor->firstScenarioName());
    return true;
}

int cHalvexApp::OnExit() {
    // The editor is freed in OnExit instead of being left to the destructor.
    mEditor.reset();
    return 0;
}

bool cHalvexApp::OnExceptionInMainLoop() {
    reportEventFailure("The editor carries on.");
    // Returning true keeps the main loop running after the report.
    return true;
}

void cHalvexApp::OnUnhandledException() {
    reportEventFailure("The editor has to close.");
}
