#include "formats/userMessage.h"
#include "formats/escapeControl.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"
#include "tools/CommandOutput.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// An empty output name names no file (and must not fall back to the
// standard output): every command's --output refuses it before running.
void refuseEmptyOutputNames(CLI::App& app) {
    const CLI::Validator nonEmpty(
        [](std::string& name) { return name.empty() ? std::string("an empty name names no file") : std::string(); },
        "NAME");
    for (CLI::Option* option : app.get_options())
        if (option->check_lname("output")) option->check(nonEmpty);
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) refuseEmptyOutputNames(*command);
}

int run(int argc, char** argv) {
    CLI::App app{"halvex-cli: the Halvex scenario editor's command-line companion"};
    app.require_subcommand(1);
    CliSession cli;
    app.add_option("--data", cli.dataDir, "Folder with the game's files")->capture_default_str();
    addPakCommands(app, cli);
    addExeCommands(app, cli);
    addInfoCommand(app, cli);
    addMapCommand(app, cli);
    addConvertCommand(app, cli);
    addRenderCommand(app, cli);
    addCheckCommand(app, cli);
    addPlayCommand(app, cli);
    refuseEmptyOutputNames(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        std::cerr << "halvex-cli: " << escapeControl(formats::userMessage(e)) << "\n";
        return 1;
    }
    // Output that never reached its destination is a failure, not an empty success.
    if (!standardOutputComplete()) {
        std::cerr << "halvex-cli: cannot write to the standard output\n";
        return 1;
    }
    return cli.exitStatus;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // "pak extract" writes a member's bytes to the standard output, which Windows would
    // otherwise alter at every 0x0A; text keeps the line ends it has on other systems.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    return run(argc, argv);
}
