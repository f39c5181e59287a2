/*
 * Runs the convert subcommand. It reads one scenario without building a session, prints its load
 * warnings to stderr, and writes it through cScenarioIniWriter to the -o file or, for "-", the
 * standard output. The writer receives the loaded source text along with the scenario.
 */
#include "io/cScenarioIniWriter.h"
#include "session/cGameData.h"
#include "model/cScenario.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"
#include "tools/CommandOutput.h"

#include <memory>

namespace {

struct ConvertArguments {
    std::string scenario;
    std::string output;
};

} // namespace

void addConvertCommand(CLI::App& app, CliSession& cli) {
    auto arguments = std::make_shared<ConvertArguments>();
    CLI::App* convert = app.add_subcommand("convert", "Load a scenario and save it through the editor's INI writer");
    addScenarioArgument(*convert, arguments->scenario);
    convert->get_option("scenario")->required();
    convert->add_option("-o,--output", arguments->output, "INI file to write; - for the standard output")->required();
    convert->callback([arguments, &cli] {
        // Load warnings go to stderr before the write, so they are shown even when the write
        // throws.
        const cLoadedScenario loaded = cli.loadScenario(arguments->scenario);
        CliSession::printLoadWarnings(loaded.warnings);
        writeCommandOutput(arguments->output,
                           cScenarioIniWriter(cli.game().names()).text(*loaded.scenario, loaded.text.get()));
    });
}
