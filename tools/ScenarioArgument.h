#pragma once

#include "tools/CliCommand.h"

#include <string>

// The SCENARIO argument of the scenario commands: a path on disk (an INI
// file), "pak:NAME" (a member of the mounted archives) or "amiga:PATH" (an
// Amiga scenario file).
struct ScenarioArgument {
    std::string name;
    int kind = 0; // as cAppState::loadScenario takes it: 0 INI file, 1 archive member, 2 Amiga file

    static ScenarioArgument parse(const std::string& text);
};

// Adds the SCENARIO positional argument to a command.
void addScenarioArgument(CLI::App& command, std::string& target);

// Loads the game data of the --data folder into a new gAppState (deleted
// again at exit) and the scenario into it; throws what went wrong. The load
// warnings are left on the scenario for the command to show.
void loadGameAndScenario(const CliOptions& options, const std::string& argument);
// The game data alone, with an empty scenario built from `seed`.
void loadGameAndNewScenario(const CliOptions& options, int seed);

// Frees the loaded game and scenario. main calls it before returning, because
// tearing the state down in a static destructor would run after the tables it
// still reads have been destroyed.
void releaseLoadedGame();

class cScenario;
// The scenario's load warnings on the standard error stream, one a line.
void printLoadWarnings(const cScenario& scenario);
