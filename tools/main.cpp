#include "formats/Exception.h"
#include "tools/CliCommand.h"
#include "tools/ScenarioArgument.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

int run(int argc, char** argv) {
    CLI::App app{"halvex-cli: the Halvex scenario editor's command-line companion"};
    app.require_subcommand(1);
    CliOptions options;
    app.add_option("--data", options.dataDir, "Folder with the game's files")->capture_default_str();
    for (const auto& setup : CliCommand::all())
        setup(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const formats::Exception& e) {
        std::cerr << "halvex-cli: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "halvex-cli: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // "pak extract" writes a member's bytes to the standard output, which Windows would
    // otherwise alter at every 0x0A; text keeps the line ends it has on other systems.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const int result = run(argc, argv);
    releaseLoadedGame();
    return result;
}
