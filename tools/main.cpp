#include "formats/Exception.h"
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
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        std::cerr << "halvex-cli: " << escapeControl(e.what()) << "\n";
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
