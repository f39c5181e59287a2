/*
 * Builds everything one editor run works on for a data folder. load creates and loads the game
 * data; if that fails it returns null with the failure set. Otherwise it constructs the editor
 * (the game data first, then a session on it, then renderers on the session) and tries to open the
 * first scenario. A scenario that fails to open is only kept as text. tryStart then shows that
 * text in a message box, and start also shows a fatal failure itself instead of handing it back.
 */
#include "app/cEditor.h"

#include "formats/Exception.h"
#include "game/cHouseType.h"
#include "render/cSessionRenderers.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cUserPrompts.h"

#include <wx/msgdlg.h>

namespace {

void showFatal(const cStartupFailure& failure) {
    cUserPrompts::messageBox(wxString::FromUTF8(failure.message().c_str()), wxString::FromUTF8(failure.title().c_str()),
                             wxOK | wxCENTRE, nullptr);
}

void showLoadProblem(const std::string& text) {
    cUserPrompts::messageBox(wxString::FromUTF8(text.c_str()), "Halvex - Load Scenario", wxOK | wxICON_WARNING,
                             nullptr);
}

} // namespace

std::unique_ptr<cEditor> cEditor::start(const std::string& dataDirectory) {
    std::optional<cStartupFailure> failure;
    std::unique_ptr<cEditor> editor = tryStart(dataDirectory, failure);
    // The editor is null whenever this holds, because load returns nullptr as soon as it sets the
    // failure.
    if (failure)
        showFatal(*failure);
    return editor;
}

std::unique_ptr<cEditor> cEditor::tryStart(const std::string& dataDirectory, std::optional<cStartupFailure>& failure) {
    std::unique_ptr<cEditor> editor = load(dataDirectory, failure);
    if (editor)
        editor->tellFirstScenarioProblem();
    return editor;
}

std::unique_ptr<cEditor> cEditor::load(const std::string& dataDirectory, std::optional<cStartupFailure>& failure) {
    auto game = std::make_unique<cGameData>(dataDirectory);
    // An empty optional means the data loaded; any failure returns before an editor or session
    // exists.
    failure = game->load();
    if (failure)
        return nullptr;
    std::unique_ptr<cEditor> editor(new cEditor(std::move(game)));
    // A first scenario that fails to open does not fail the load: the editor is still returned and
    // the problem text waits in mFirstScenarioProblem.
    editor->openFirstScenario();
    return editor;
}

void cEditor::tellFirstScenarioProblem() {
    if (!mFirstScenarioProblem.empty())
        showLoadProblem(mFirstScenarioProblem);
    // Cleared after being shown, so a second call shows nothing.
    mFirstScenarioProblem.clear();
}

// Asks the mounted resources for DEMO.TXT; any non-null handle counts as demo data.
bool cEditor::onDemoData() const { return mGame->resources().openFile("DEMO.TXT") != nullptr; }

// Members are built in declaration order, so mGame already holds the moved-in data when the
// session takes *mGame, and the session exists before the renderers take *mSession.
cEditor::cEditor(std::unique_ptr<cGameData> game)
    : mGame(std::move(game)), mSession(std::make_unique<cSession>(*mGame)),
      mRenderers(std::make_unique<cSessionRenderers>(*mSession)) {}

cEditor::~cEditor() = default;

std::string cEditor::firstScenarioName() const {
    // With no house type 1 the letter is empty and the name is "SCEN001.INI"; with a letter "X" it
    // would be "SCENX001.INI".
    const cHouseType* house = mGame->tables().houseType(1);
    return "SCEN" + (house ? house->letter : std::string()) + "001.INI";
}

void cEditor::openFirstScenario() {
    const std::string first = firstScenarioName();
    try {
        // Only formats::Exception is caught here; any other exception leaves load through this
        // call.
        mSession->open({cScenarioSource::Kind::GameArchive, first});
    } catch (const formats::Exception& failure) {
        mFirstScenarioProblem = "Could not load the first scenario \"" + first + "\":\n\n" + failure.message +
                                "\n\nStarting with an empty scenario.";
    }
}
