#include "io/cScenarioIniWriter.h"
#include "session/cGameData.h"
#include "session/cSession.h"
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
        cSession& session = cli.openScenario(arguments->scenario);
        cli.printLoadWarnings();
        writeCommandOutput(arguments->output, cScenarioIniWriter(session.game().names()).text(session.document(), session.sourceText().get()));
    });
}
