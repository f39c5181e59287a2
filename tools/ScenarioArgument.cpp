/*
 * Splits a SCENARIO argument into a name and a source kind, and loads the game data and the
 * scenario into a process-wide cAppState. loadedState owns that state while gAppState points at
 * it, so releaseLoadedGame clears both together.
 */
#include "tools/ScenarioArgument.h"

#include "resources/cResources.h"
#include "scenario/cAppState.h"
#include "scenario/cScenario.h"

#include <iostream>
#include <memory>

namespace {

const std::string kPakPrefix = "pak:";
const std::string kAmigaPrefix = "amiga:";

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

std::unique_ptr<cAppState> loadedState;

void loadGame(const CliOptions& options) {
    // The previous state is destroyed before the new one is built, so two never exist at once.
    releaseLoadedGame();
    loadedState = std::make_unique<cAppState>(options.dataDir);
    gAppState = loadedState.get();
    // On failure the new state stays in loadedState and gAppState; only the thrown message reports
    // the failure.
    if (std::optional<cStartupFailure> failure = gAppState->resources->load())
        throw CliError(failure->line());
}

} // namespace

void releaseLoadedGame() {
    loadedState.reset();
    gAppState = nullptr;
}

// Example: "pak:SCENA001.INI" gives name "SCENA001.INI" with kind 1; a bare "pak:" gives an empty
// name, which loadGameAndScenario refuses.
ScenarioArgument ScenarioArgument::parse(const std::string& text) {
    if (startsWith(text, kPakPrefix))
        return {text.substr(kPakPrefix.size()), 1};
    if (startsWith(text, kAmigaPrefix))
        return {text.substr(kAmigaPrefix.size()), 2};
    return {text, 0};
}

void addScenarioArgument(CLI::App& command, std::string& target) {
    command.add_option("scenario", target,
                       "Scenario: an INI file, pak:NAME (a member of the game's archives) or amiga:PATH");
}

void loadGameAndScenario(const CliOptions& options, const std::string& argument) {
    const ScenarioArgument scenario = ScenarioArgument::parse(argument);
    // Checked before loading, so an empty name fails without reading any game data.
    if (scenario.name.empty())
        throw CliError("no scenario named in \"" + argument + "\"");
    loadGame(options);
    gAppState->loadScenario(scenario.name, scenario.kind);
}

void loadGameAndNewScenario(const CliOptions& options, int seed) {
    loadGame(options);
    gAppState->scenario = std::make_unique<cScenario>();
    // Set before buildMap so the map is built from this seed.
    gAppState->scenario->seed = seed;
    gAppState->scenario->buildMap();
}

void printLoadWarnings(const cScenario& scenario) {
    for (const cLoadWarning& warning : scenario.loadWarnings)
        std::cerr << "warning: " << warning.text() << '\n';
}
