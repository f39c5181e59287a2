#include "edit/cScenarioChecker.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace {

struct CheckArguments {
    std::string scenario;
    bool json = false;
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

void printProblems(const std::vector<cProblem>& problems) {
    for (const cProblem& problem : problems)
        std::cout << problem.severityName() << " " << problem.rule
                  << (problem.cell ? " cell " + std::to_string(*problem.cell) : std::string()) << ": "
                  << problem.message << "\n";
}

bool anyError(const std::vector<cProblem>& problems) {
    for (const cProblem& problem : problems)
        if (problem.severity == cProblem::Severity::Error)
            return true;
    return false;
}

} // namespace

void addCheckCommand(CLI::App& app, CliSession& cli) {
    auto arguments = std::make_shared<CheckArguments>();
    CLI::App* check = app.add_subcommand("check", "Check a scenario against the game's limits (exit 1 on any error)");
    addScenarioArgument(*check, arguments->scenario);
    check->get_option("scenario")->required();
    check->add_flag("--json", arguments->json, "Print the problems as JSON");
    check->callback([arguments, &cli] {
        cSession& session = cli.openScenario(arguments->scenario);
        const std::vector<cProblem> problems =
            cScenarioChecker(session.game().names()).check(session.document(), session.loadWarnings());
        if (arguments->json)
            std::cout << problemsJson(problems).dump(2) << "\n";
        else
            printProblems(problems);
        if (anyError(problems))
            cli.exitStatus = 1;
    });
}
