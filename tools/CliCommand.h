#pragma once

#include <CLI/CLI.hpp>

#include <stdexcept>

class CliSession;

// Each tools/*Command.cpp adds its subcommands to the application; main
// calls every one. A command's callback reports failure by throwing; main
// prints it as one line on stderr.
void addPakCommands(CLI::App& app, CliSession& cli);
void addExeCommands(CLI::App& app, CliSession& cli);
void addInfoCommand(CLI::App& app, CliSession& cli);
void addMapCommand(CLI::App& app, CliSession& cli);
void addConvertCommand(CLI::App& app, CliSession& cli);
void addRenderCommand(CLI::App& app, CliSession& cli);
void addCheckCommand(CLI::App& app, CliSession& cli);
void addPlayCommand(CLI::App& app, CliSession& cli);

// Thrown by commands for a failure the user should read as it stands.
struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
