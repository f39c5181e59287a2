#include "session/cSession.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"

#include <iostream>
#include <memory>
#include <optional>

namespace {

struct MapArguments {
    std::string scenario;
    std::optional<int> seed;
    bool types = false;
};

void printMap(const cMapGrid& grid, bool types) {
    for (int row = 0; row < 64; ++row) {
        std::string line;
        for (int column = 0; column < 64; ++column) {
            const uint16_t position = static_cast<uint16_t>(row * 64 + column);
            const int value = types ? grid.landscapeTypeAt(position) : grid[position].shownTile();
            if (column != 0)
                line += ' ';
            line += std::to_string(value);
        }
        std::cout << line << '\n';
    }
}

} // namespace

void addMapCommand(CLI::App& app, CliSession& cli) {
    auto arguments = std::make_shared<MapArguments>();
    CLI::App* map = app.add_subcommand("map", "Print the tile every map cell shows after loading a scenario");
    addScenarioArgument(*map, arguments->scenario);
    map->add_option("--seed", arguments->seed, "Build a new empty scenario from this seed instead");
    map->add_flag("--types", arguments->types, "Print each cell's landscape type instead of its tile");
    map->callback([arguments, &cli] {
        if (arguments->seed && !arguments->scenario.empty())
            throw CliError("give either a SCENARIO or --seed, not both");
        if (!arguments->seed && arguments->scenario.empty())
            throw CliError("map needs a SCENARIO or --seed N");
        cSession& session =
            arguments->seed ? cli.newScenario(*arguments->seed) : cli.openScenario(arguments->scenario);
        cli.printLoadWarnings();
        printMap(session.document().grid(), arguments->types);
    });
}
