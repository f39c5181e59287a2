/*
 * Adds the "play" command: it opens a scenario, works out the house letter and mission slot to
 * play it as, finds DOSBox, and has cPlayLaunch prepare a play folder and the command line that
 * starts the game there. One shared PlayArguments holds the options; CLI11 fills it while parsing
 * and the callback reads it afterwards. Depending on the flags, the command line is printed, run
 * to its end with its exit status passed on, or started detached. In all three cases the slot
 * explanation is printed last.
 */
#include "formats/escapeControl.h"
#include "session/cExternalProgram.h"
#include "session/cPlayLaunch.h"
#include "session/cPlayFolder.h"
#include "session/cSession.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// Filled by the option bindings in addPlayCommand; each default here is what an omitted option
// leaves.
struct PlayArguments {
    std::string scenario;
    std::string house;
    // A mission counter, not a file number; the option's range check keeps it within
    // firstMission..lastMission.
    int mission = cScenarioFileName::firstMission;
    std::string game;
    std::string dosbox = cPlayLaunch::dosboxName;
    bool dryRun = false;
    bool wait = false;
};

// An unset variable and an empty one both come back as the empty string.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Without --house, the scenario's own Brain=Human house decides; with it, the game's house list
// does. The letter found either way must still be one the game has scenario files for, so a house
// the game knows but has no scenarios for passes the lookup and is refused at the second check.
cScenarioFileName slotOf(cSession& session, const PlayArguments& args) {
    std::optional<char> letter;
    if (args.house.empty()) {
        letter = cPlayLaunch::humanHouseLetter(session.document());
        if (!letter)
            throw CliError("the scenario has no house with Brain=Human; name the house to play with --house");
    } else {
        letter = cPlayLaunch::houseLetterOf(session.game(), args.house);
        if (!letter)
            throw CliError("the game has no house " + escapeControl(args.house) +
                           "; name one of Harkonnen, Atreides or Ordos, or H, A or O");
    }
    if (!cScenarioFileName::isScenarioHouse(*letter))
        throw CliError(std::string("the game has scenarios only for the Harkonnen, Atreides and Ordos, not for house ") +
                       *letter + "; name one of them with --house");
    return cScenarioFileName::firstOfMission(*letter, args.mission);
}

// DOSBox's path, or for a dry run without DOSBox the bare name, so the folder can still be prepared.
std::string dosboxProgram(const PlayArguments& args) {
    std::optional<std::string> found = cExternalProgram::find(args.dosbox, environment("PATH"));
    if (found)
        return *found;
    if (args.dryRun)
        return args.dosbox;
    if (args.dosbox == cPlayLaunch::dosboxName)
        throw CliError(std::string(cPlayLaunch::dosboxMissing) + " (or name another with --dosbox)");
    throw CliError("cannot find the program " + escapeControl(args.dosbox) + " given with --dosbox");
}

// The command as a terminal would take it back, each word quoted where it needs to be.
std::string shownCommand(const std::vector<std::string>& words) {
    // Words made only of letters, digits and -_./:=+,@ are shown bare; any other word, the empty
    // one included, is wrapped in single quotes, each quote inside becoming '\''. Example: it's
    // becomes 'it'\''s' and an empty word becomes ''.
    std::string line;
    for (const std::string& word : words) {
        bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                             "0123456789-_./:=+,@") == std::string::npos;
        std::string quoted = "'";
        for (char c : word)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += (line.empty() ? "" : " ") + (plain ? word : quoted + "'");
    }
    // Escaping the finished line keeps control characters in a word from acting on the terminal.
    return escapeControl(line);
}

void play(CliSession& cli, const PlayArguments& args) {
    cSession& session = cli.openScenario(args.scenario);
    cli.printLoadWarnings();
    // The slot is worked out before DOSBox is searched for, so a scenario without a playable house
    // reports that even where DOSBox is missing.
    const cScenarioFileName slot = slotOf(session, args);
    const std::string program = dosboxProgram(args);
    const std::string gameFolder = args.game.empty() ? cli.dataDir : args.game;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    cPlayFolder folder(gameFolder, cPlayFolder::defaultLocation(cache, home));
    // The command comes back as separate words, so it can be run without a shell and shown quoted.
    const std::vector<std::string> command = cPlayLaunch::prepare(session, folder, slot, program);
    if (args.dryRun) {
        std::cout << escapeControl(folder.folder().string()) << '\n' << shownCommand(command) << '\n';
    } else if (args.wait) {
        // Only this branch sets the exit status; the dry run and the detached start leave it as it
        // was.
        cli.exitStatus = cExternalProgram::run(command);
    } else {
        cExternalProgram::startDetached(command);
    }
    std::cout << cPlayFolder::slotExplanation(slot) << '\n';
}

} // namespace

void addPlayCommand(CLI::App& app, CliSession& cli) {
    // Shared so that the fields the options are bound to outlive this function; the callback keeps
    // its own copy of the pointer.
    auto args = std::make_shared<PlayArguments>();
    CLI::App* command = app.add_subcommand(
        "play", "Play a scenario in DOSBox: it is written as a loose SCEN<house><number>.INI into a play folder under "
                "the user's cache folder, beside links to and copies of the game's files; the game folder is never "
                "written");
    addScenarioArgument(*command, args->scenario);
    command->get_option("scenario")->required();
    command->add_option("--house", args->house,
                        "The house to play: H, A or O, or its name (default: the scenario's house with Brain=Human)");
    command
        ->add_option("--mission", args->mission,
                     "The mission counter 1-9 whose first file the scenario becomes (mission 1 is file 001, 3 is 005, "
                     "9 is 022); the mission counter, not the file number, sets the tech level")
        ->check(CLI::Range(cScenarioFileName::firstMission, cScenarioFileName::lastMission))
        ->capture_default_str();
    command->add_option("--game", args->game, "Folder with every file of the complete game (default: the --data folder)");
    command->add_option("--dosbox", args->dosbox, "The DOSBox program")->capture_default_str();
    command->add_flag("--dry-run", args->dryRun,
                      "Prepare the play folder without starting DOSBox; print the folder and the command");
    command->add_flag("--wait", args->wait, "Wait for DOSBox to end; its exit status becomes the command's");
    command->callback([args, &cli] { play(cli, *args); });
}
