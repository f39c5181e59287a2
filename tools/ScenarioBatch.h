#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}
class CliSession;
class cSession;

// What a scenario command does with one open scenario: the bytes it prints or
// writes (a picture, a text). It runs on a worker thread with a session of
// that thread's own.
using ScenarioJob = std::function<std::string(cSession& session)>;

// One scenario command over several scenarios.
struct ScenarioBatch {
    // The SCENARIO arguments as typed: paths, pak:NAME, amiga:PATH, where
    // pak: names and the last part of a path may hold the wildcards * and ?.
    std::vector<std::string> scenarios;
    // -o: a file for one scenario ("-" or nothing: the standard output), or a
    // folder that receives NAME + extension for each scenario.
    std::string output;
    // Appended to each scenario's name in the output folder, ".png" say.
    std::string extension;
    // Show each scenario's load warnings on the standard error stream.
    bool showLoadWarnings = true;
};

// Adds the SCENARIO... positional arguments to a command.
void addScenariosArgument(CLI::App& command, std::vector<std::string>& target);

// Runs `job` on every scenario the arguments name. One scenario named without
// wildcards, with an output that is not a folder, runs as a single command
// does. Otherwise each scenario's bytes go to a file in the output folder
// (created when missing) or, without one, to the standard output in argument
// order under a "==> NAME <==" line; the scenarios are shared out among the
// processor's cores, each worker with game data of its own (the resource
// caches fill on first request, so they cannot be shared between threads).
// On a terminal, a progress line on the standard error stream counts the
// scenarios done. A scenario that fails is reported and the others go on;
// throws CliError at the end when any failed.
void runScenarioBatch(CliSession& cli, const ScenarioBatch& batch, const ScenarioJob& job);
