#include "edit/cProblem.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"
#include "tools/ScenarioBatch.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <string>

namespace {

struct CheckArguments {
    ScenarioBatch batch{{}, {}, ".txt", false};
    bool json = false;
    // Set by whichever worker finds an error in its scenario.
    std::atomic<bool> anyError{false};
};

nlohmann::ordered_json problemsJson(const std::vector<cProblem>& problems) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const cProblem& problem : problems)
        list.push_back({{"severity", problem.severityName()},
                        {"rule", problem.rule},
                        {"cell", problem.cell ? nlohmann::ordered_json(*problem.cell) : nlohmann::ordered_json()},
                        {"message", problem.message}});
    return {{"problems", list}};
}

std::string problemsText(const std::vector<cProblem>& problems) {
    std::string text;
    for (const cProblem& problem : problems)
        text += problem.severityName() + " " + problem.rule +
                (problem.cell ? " cell " + std::to_string(*problem.cell) : std::string()) + ": " + problem.message +
                "\n";
    return text;
}

std::string checkScenario(cSession& session, CheckArguments& arguments) {
    // Opening the scenario checked it.
    const std::vector<cProblem>& problems = session.problems();
    if (cProblem::errorCount(problems) > 0)
        arguments.anyError = true;
    return arguments.json ? problemsJson(problems).dump(2) + "\n" : problemsText(problems);
}

} // namespace

void addCheckCommand(CLI::App& app, CliSession& cli) {
    auto arguments = std::make_shared<CheckArguments>();
    CLI::App* check =
        app.add_subcommand("check", "Check scenarios against the game's limits (exit 1 when any has an error)");
    addScenariosArgument(*check, arguments->batch.scenarios);
    check->get_option("scenario")->required();
    check->add_option("-o,--output", arguments->batch.output,
                      "File to write (- or nothing: the standard output), or a folder that receives NAME.txt "
                      "(NAME.json with --json) for each scenario");
    check->add_flag("--json", arguments->json, "Print the problems of each scenario as one JSON object");
    check->callback([arguments, &cli] {
        arguments->batch.extension = arguments->json ? ".json" : ".txt";
        // A scenario that could not be checked at all makes runScenarioBatch throw, which fails the run too.
        runScenarioBatch(cli, arguments->batch,
                         [arguments](cSession& session) { return checkScenario(session, *arguments); });
        if (arguments->anyError)
            cli.exitStatus = 1;
    });
}
