#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

// Options every subcommand may read, filled in by CLI11 before the command runs.
struct CliOptions {
    std::string dataDir = "data";
};

// Each tools/*Command.cpp registers its subcommands with one static
// CliCommand, so adding a command never touches main.cpp. A command's
// callback reports failure by throwing; main prints it as one line on stderr.
class CliCommand {
public:
    using Setup = std::function<void(CLI::App& app, const CliOptions& options)>;

    explicit CliCommand(Setup setup);
    static const std::vector<Setup>& all();
};

// Thrown by commands for a failure the user should read as it stands.
struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
