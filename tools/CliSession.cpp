/*
 * Loads lazily for CliSession. game() loads the --data folder on its first call, session() builds
 * the editor session over that data on its first call, and the scenario helpers go through these
 * two. A failed game load throws before mGame is set, so a later call loads the folder again.
 */
#include "tools/CliSession.h"

#include "formats/escapeControl.h"

#include "io/cLoadWarning.h"
#include "io/cScenarioLoader.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "tools/CliCommand.h"

#include <iostream>

CliSession::CliSession() = default;

// The session is reset before the game data it was built on.
CliSession::~CliSession() {
    mSession.reset();
    mGame.reset();
}

cGameData& CliSession::game() {
    if (!mGame) {
        auto game = std::make_unique<cGameData>(dataDir);
        // load() returns a failure when the folder cannot be loaded. The failure's one-line text
        // becomes a CliError, and mGame stays empty.
        if (std::optional<cStartupFailure> failure = game->load())
            throw CliError(failure->line());
        mGame = std::move(game);
    }
    return *mGame;
}

cSession& CliSession::session() {
    // session() goes through game(), so the first use of the session also loads the game data.
    if (!mSession)
        mSession = std::make_unique<cSession>(game());
    return *mSession;
}

cScenarioSource CliSession::namedSource(const std::string& argument) {
    const cScenarioSource source = cScenarioSource::fromArgument(argument);
    // An argument in which fromArgument finds no name is refused before anything is loaded.
    if (source.name.empty())
        throw CliError("no scenario named in \"" + argument + "\"");
    return source;
}

cSession& CliSession::openScenario(const std::string& argument) {
    const cScenarioSource source = namedSource(argument);
    cSession& opened = session();
    opened.open(source);
    return opened;
}

cLoadedScenario CliSession::loadScenario(const std::string& argument) {
    const cScenarioSource source = namedSource(argument);
    // Reads with the game's loader and the engine's INI dialect, and builds no session.
    return game().loader().load(source, game().engine().iniDialect());
}

cSession& CliSession::newScenario(int seed) {
    cSession& made = session();
    // The new document gets an empty cScenarioSource, so it comes from no file.
    made.replaceDocument(made.makeNewScenario(seed), cScenarioSource{});
    return made;
}

void CliSession::printLoadWarnings() const {
    // Prints nothing when no session has been made yet.
    if (mSession)
        printLoadWarnings(mSession->loadWarnings());
}

void CliSession::printLoadWarnings(const std::vector<cLoadWarning>& warnings) {
    for (const cLoadWarning& warning : warnings)
        std::cerr << "warning: " << escapeControl(warning.text(), eBackslash::keep) << '\n';
}

void addScenarioArgument(CLI::App& command, std::string& target) {
    command.add_option("scenario", target,
                       "Scenario: an INI file, pak:NAME (a member of the game's archives) or amiga:PATH");
}
