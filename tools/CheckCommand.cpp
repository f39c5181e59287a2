/*
 * Runs the check subcommand. For each scenario it either checks it against one engine target and
 * prints its problems as text or JSON, or, with --fix, makes the fixes and returns the fixed INI
 * text. addCheckCommand creates one shared CheckArguments that the parser fills. The callback
 * refuses bad option combinations, picks the output extension and passes checkScenario or
 * fixScenario to runScenarioBatch. Both of these set the session's check target through
 * chooseTarget before they read session.problems(). Both raise anyError, which the callback turns
 * into exit status 1 after the batch.
 */
#include "edit/cProblem.h"
#include "game/cEngineTarget.h"
#include "game/cScenarioFileName.h"
#include "io/cScenarioIniWriter.h"
#include "session/applyAllFixes.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"
#include "tools/ScenarioBatch.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

// The parser fills these values before the callback runs. The callback and the lambda it passes to
// the batch hold this same instance through a shared_ptr.
struct CheckArguments {
    // The parser fills scenarios and output. The callback overwrites the ".txt" given here with
    // .INI, .json or .txt before the batch starts.
    ScenarioBatch batch{{}, {}, ".txt", false};
    bool json = false;
    // --target's id; empty: the engine of the loaded DUNE2.EXE.
    std::string target;
    // Empty unless --mission is given. It is passed to setCheckTarget as it stands, and the
    // option's help says the mission then comes from the file name.
    std::optional<int> mission;
    bool fix = false;
    // Set by whichever worker finds an error in its scenario.
    std::atomic<bool> anyError{false};
};

// Builds {target, mission, problems}. mission is null when the target has none. Each problem gives
// its severity, rule, cell (null when absent), message and whether it carries a fix. ordered_json
// keeps the keys in the order written here.
nlohmann::ordered_json problemsJson(const std::vector<cProblem>& problems, const cCheckTarget& target) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const cProblem& problem : problems)
        list.push_back({{"severity", problem.severityName()},
                        {"rule", problem.rule},
                        {"cell", problem.cell ? nlohmann::ordered_json(*problem.cell) : nlohmann::ordered_json()},
                        {"message", problem.message},
                        {"fixable", problem.fix != nullptr}});
    return {{"target", target.engine.id()},
            {"mission", target.mission ? nlohmann::ordered_json(*target.mission) : nlohmann::ordered_json()},
            {"problems", list}};
}

// Makes one line per problem, in the form severity, space, rule, " cell 130" only when a cell is
// set, ": ", message. An empty list gives an empty string.
std::string problemsText(const std::vector<cProblem>& problems) {
    std::string text;
    for (const cProblem& problem : problems)
        text += problem.severityName() + " " + problem.rule +
                (problem.cell ? " cell " + std::to_string(*problem.cell) : std::string()) + ": " + problem.message +
                "\n";
    return text;
}

// An empty --target keeps the engine the session already checks for. Otherwise the option's check
// has accepted the id, so fromId holds a value here. The mission is passed whether it is set or
// empty.
void chooseTarget(cSession& session, const CheckArguments& arguments) {
    const cEngineTarget engine =
        arguments.target.empty() ? session.checkTarget().engine : *cEngineTarget::fromId(arguments.target);
    session.setCheckTarget(engine, arguments.mission);
}

// The target is set before problems() is read, so the list and the error count belong to the
// chosen engine and mission. Only a nonzero errorCount raises anyError.
std::string checkScenario(cSession& session, CheckArguments& arguments) {
    chooseTarget(session, arguments);
    const std::vector<cProblem>& problems = session.problems();
    if (cProblem::errorCount(problems) > 0)
        arguments.anyError = true;
    // dump(2) indents by two spaces. The added newline ends the JSON the way the text form's last
    // line ends.
    return arguments.json ? problemsJson(problems, session.checkTarget()).dump(2) + "\n" : problemsText(problems);
}

// The scenario with every fix made, as saving writes it: the lines of the
// entries fixed change, the others stay as they were. A fix that would make
// the game do more than mend (field a team it skipped) is left to the user,
// among what is left, which goes to the standard error stream.
std::string fixScenario(cSession& session, CheckArguments& arguments) {
    chooseTarget(session, arguments);
    // The empty string and eCautionedFixes::leave go to applyAllFixes. fixed is the number of
    // fixes it made, and it is reported below.
    const size_t fixed = applyAllFixes(session, "", eCautionedFixes::leave);
    // Re-read after fixing, so the report and anyError count only the problems that remain.
    const std::vector<cProblem>& left = session.problems();
    if (cProblem::errorCount(left) > 0)
        arguments.anyError = true;
    // One write, so that the reports of scenarios fixed side by side do not mix.
    std::cerr << session.source().name + ": " + std::to_string(fixed) + (fixed == 1 ? " fix" : " fixes") +
                     " made; " + cProblem::summary(left) + " left (" + session.checkTarget().engine.name() + ")\n" +
                     problemsText(left);
    // The fixed INI text is this scenario's product for the batch. It goes to the .INI output the
    // callback chose, and the report stays on stderr.
    return cScenarioIniWriter(session.game().names()).text(session.document(), session.sourceText().get());
}

// Joins the ids of all engine targets with '|'; three targets give "a|b|c". Both --target's help
// and its rejection message use it.
std::string targetIds() {
    std::string ids;
    for (const cEngineTarget& target : cEngineTarget::all())
        ids += (ids.empty() ? "" : "|") + std::string(target.id());
    return ids;
}

} // namespace

// The parsed values live in a shared CheckArguments because the callback runs after this function
// has returned. The lambdas capture cli by reference.
void addCheckCommand(CLI::App& app, CliSession& cli) {
    auto arguments = std::make_shared<CheckArguments>();
    CLI::App* check =
        app.add_subcommand("check", "Check scenarios against the game's limits (exit 1 when any has an error)");
    addScenariosArgument(*check, arguments->batch.scenarios);
    // Makes at least one SCENARIO mandatory for check.
    check->get_option("scenario")->required();
    check->add_option("-o,--output", arguments->batch.output,
                      "File to write (- or nothing: the standard output), or a folder that receives NAME.txt "
                      "(NAME.json with --json) for each scenario");
    check->add_flag("--json", arguments->json, "Print the problems of each scenario as one JSON object");
    check->add_option("--target", arguments->target,
                      "The engine to check for: " + targetIds() +
                          " (default: v107 for a v1.07 DUNE2.EXE, us10 otherwise)")
        ->check([](const std::string& id) {
            // An empty string accepts the id. Because the id is checked here, chooseTarget can
            // dereference fromId without testing it.
            return cEngineTarget::fromId(id) ? std::string() : "no such target: " + id + " (" + targetIds() + ")";
        });
    check->add_option("--mission", arguments->mission,
                      "The mission counter the scenario is played at (default: from its file name)")
        ->check(CLI::Range(cScenarioFileName::firstMission, cScenarioFileName::lastMission));
    check->add_flag("--fix", arguments->fix,
                    "Make every fix the problems offer and write the scenario (INI) to --output; what is left goes "
                    "to the standard error stream");
    check->callback([arguments, &cli] {
        if (arguments->fix && arguments->json)
            throw CliError("--fix writes the fixed scenario; it takes no --json");
        // --fix writes INI, so -o must name a file or folder; an empty -o and "-" are both
        // refused.
        if (arguments->fix && (arguments->batch.output.empty() || arguments->batch.output == "-"))
            throw CliError("--fix needs -o with the file (or folder) to write the fixed scenario to");
        // With -o naming a folder, the extension names each scenario's file: NAME.INI with --fix,
        // NAME.json with --json, NAME.txt otherwise.
        arguments->batch.extension = arguments->fix ? ".INI" : arguments->json ? ".json" : ".txt";
        // A scenario that could not be checked at all makes runScenarioBatch throw, which fails the run too.
        runScenarioBatch(cli, arguments->batch, [arguments](cSession& session) {
            return arguments->fix ? fixScenario(session, *arguments) : checkScenario(session, *arguments);
        });
        // Read only after runScenarioBatch has returned, so every scenario's result is counted.
        // exitStatus 1 reports "errors found" without a thrown failure.
        if (arguments->anyError)
            cli.exitStatus = 1;
    });
}
