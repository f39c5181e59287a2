#pragma once

#include "io/cLoadedScenario.h"
#include "io/cScenarioSource.h"

#include <memory>
#include <string>

namespace CLI {
class App;
}
class cGameData;
class cSession;

// What one run of halvex-cli works on: the --data folder, and the game data
// and editor session loaded from it when a command first needs them. main
// owns it; it frees the session before the game data it was made on.
class CliSession {
public:
    CliSession();
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // Filled in by the argument parser before any command runs.
    std::string dataDir = "data";
    // Set by a command whose answer is "no" without a failure (check found an error).
    int exitStatus = 0;

    // The game data of the --data folder, loaded on first use; throws
    // CliError with the start-up failure.
    cGameData& game();
    // The session over the game data, with the scenario the SCENARIO argument
    // names open; throws what went wrong. The load warnings stay with the
    // session for the command to show.
    cSession& openScenario(const std::string& argument);
    // The scenario the SCENARIO argument names, read without a session: a
    // command that only writes it out needs no edit history and no check,
    // which for a file of many objects cost more than the read itself.
    // Throws as openScenario does.
    cLoadedScenario loadScenario(const std::string& argument);
    // The session with a new empty scenario built from `seed`.
    cSession& newScenario(int seed);

    // The scenario's load warnings on the standard error stream, one a line.
    void printLoadWarnings() const;
    static void printLoadWarnings(const std::vector<cLoadWarning>& warnings);

private:
    cSession& session();
    static cScenarioSource namedSource(const std::string& argument);

    std::unique_ptr<cGameData> mGame;
    std::unique_ptr<cSession> mSession;
};

// Adds the SCENARIO positional argument to a command.
void addScenarioArgument(CLI::App& command, std::string& target);
