/*
 * Runs the map subcommand, which prints a 64 by 64 grid of numbers, one row per line. Each number
 * is the tile a cell shows or, with --types, its landscape type. The grid comes either from
 * SCENARIO arguments, run through runScenarioBatch, or from a new empty scenario built from --seed
 * and written with writeCommandOutput. The callback accepts exactly one of these two sources.
 */
#include "session/cSession.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"
#include "tools/CommandOutput.h"
#include "tools/ScenarioBatch.h"

#include <memory>
#include <optional>

namespace {

struct MapArguments {
    ScenarioBatch batch{{}, {}, ".txt"};
    std::optional<int> seed;
    bool types = false;
};

// Cells run row by row, so position = row * 64 + column; row 2, column 5 is 133. Values in a row
// are separated by single spaces, with none after the last.
std::string mapText(const cMapGrid& grid, bool types) {
    std::string text;
    for (int row = 0; row < 64; ++row) {
        std::string line;
        for (int column = 0; column < 64; ++column) {
            const uint16_t position = static_cast<uint16_t>(row * 64 + column);
            const int value = types ? grid.landscapeTypeAt(position) : grid[position].shownTile();
            if (column != 0)
                line += ' ';
            line += std::to_string(value);
        }
        text += line + '\n';
    }
    return text;
}

} // namespace

void addMapCommand(CLI::App& app, CliSession& cli) {
    auto arguments = std::make_shared<MapArguments>();
    CLI::App* map = app.add_subcommand("map", "Print the tile every map cell shows after loading a scenario");
    addScenariosArgument(*map, arguments->batch.scenarios);
    map->add_option("-o,--output", arguments->batch.output,
                    "File to write (- or nothing: the standard output), or a folder that receives NAME.txt for each "
                    "scenario");
    map->add_option("--seed", arguments->seed, "Build a new empty scenario from this seed instead");
    map->add_flag("--types", arguments->types, "Print each cell's landscape type instead of its tile");
    map->callback([arguments, &cli] {
        const std::vector<std::string>& scenarios = arguments->batch.scenarios;
        // SCENARIO is not marked required for map, so the callback itself makes sure exactly one
        // source is given.
        if (arguments->seed && !scenarios.empty())
            throw CliError("give either a SCENARIO or --seed, not both");
        if (!arguments->seed && scenarios.empty())
            throw CliError("map needs a SCENARIO or --seed N");
        const bool types = arguments->types;
        if (!arguments->seed) {
            runScenarioBatch(cli, arguments->batch,
                             [types](cSession& session) { return mapText(session.document().grid(), types); });
            return;
        }
        // --seed does not go through the batch. It makes one output, and an empty -o means the
        // standard output.
        const cSession& made = cli.newScenario(*arguments->seed);
        const std::string& output = arguments->batch.output;
        writeCommandOutput(output.empty() ? "-" : output, mapText(made.document().grid(), types));
    });
}
