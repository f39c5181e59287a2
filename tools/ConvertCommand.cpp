#include "scenario/cAppState.h"
#include "scenario/cScenario.h"
#include "tools/CliCommand.h"
#include "tools/CommandOutput.h"
#include "tools/ScenarioArgument.h"

#include <memory>

namespace {

struct ConvertArguments {
    std::string scenario;
    std::string output;
};

const CliCommand command([](CLI::App& app, const CliOptions& options) {
    auto arguments = std::make_shared<ConvertArguments>();
    CLI::App* convert = app.add_subcommand("convert", "Load a scenario and save it through the editor's INI writer");
    addScenarioArgument(*convert, arguments->scenario);
    convert->get_option("scenario")->required();
    convert->add_option("-o,--output", arguments->output, "INI file to write; - for the standard output")->required();
    convert->callback([arguments, &options] {
        loadGameAndScenario(options, arguments->scenario);
        printLoadWarnings(*gAppState->scenario);
        writeCommandOutput(arguments->output, gAppState->scenario->iniText());
    });
});

} // namespace
