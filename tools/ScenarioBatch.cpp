/*
 * Runs one command's job over many scenarios. Each argument is expanded into concrete scenarios,
 * with wildcards resolved against a folder or the game's archives, together with the name its
 * output file takes. A Batch then starts up to one worker thread per core: workers claim scenarios
 * through an atomic counter, store each Outcome in its own slot under a mutex and signal a
 * condition variable. The main thread waits on that signal, reports outcomes strictly in argument
 * order and keeps a progress line on a terminal. A lone scenario without wildcards and without a
 * folder output skips all this and runs directly.
 */
#include "tools/ScenarioBatch.h"

#include "formats/escapeControl.h"
#include "formats/userMessage.h"

#include "io/cLoadWarning.h"
#include "io/writeFileAtomically.h"
#include "resources/cResources.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"
#include "tools/CommandOutput.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

const std::string kPakPrefix = "pak:";
const std::string kStandardOutput = "-";
const std::string kWildcards = "*?";
#ifdef _WIN32
// The colon ends the folder part too, so "C:SCEN*.INI" splits into "C:" and "SCEN*.INI".
const std::string kPathSeparators = "/\\:";
const bool kFileNamesIgnoreCase = true;
#else
const std::string kPathSeparators = "/";
const bool kFileNamesIgnoreCase = false;
#endif

// One scenario of the batch: the argument that opens it and the name its
// output file gets.
struct NamedScenario {
    std::string argument;
    std::string name;
};

bool hasWildcard(const std::string& text) { return text.find_first_of(kWildcards) != std::string::npos; }

bool sameCharacter(char a, char b, bool ignoreCase) {
    if (!ignoreCase)
        return a == b;
    // Converting to unsigned char first keeps a negative char out of tolower's domain.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// * matches any run of characters, ? any one character.
bool matchesWildcard(const std::string& pattern, const std::string& name, bool ignoreCase) {
    // A greedy match with one backtrack point: after a mismatch that follows a *, the star
    // swallows one more name character and matching resumes. Example: for "A*C" against "ABBC", A
    // matches and * records n=1. B fails against C twice, moving resumeAt to 2 and then 3. C then
    // matches, and pattern and name end together, so the result is true.
    size_t p = 0, n = 0;
    size_t starAt = std::string::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || sameCharacter(pattern[p], name[n], ignoreCase))) {
            ++p;
            ++n;
        } else if (starAt != std::string::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "SCEN*" matches "SCEN" itself.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string uppercase(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string withoutExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    // A dot at position 0 keeps the name whole, so ".ini" stays ".ini", while "a.b.ini" becomes
    // "a.b".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string fileNameOf(const std::string& argument) {
    const size_t separator = argument.find_last_of(kPathSeparators);
    return separator == std::string::npos ? argument : argument.substr(separator + 1);
}

// The archive members the pattern matches, in name order, each once however
// many archives hold it.
std::vector<NamedScenario> expandArchivePattern(CliSession& cli, const std::string& pattern) {
    const cResources& resources = cli.game().resources();
    // The set both removes duplicates and sorts. Uppercasing before inserting makes "scena001.ini"
    // in one archive and "SCENA001.INI" in another a single entry.
    std::set<std::string> names;
    for (const std::string& key : resources.mountedKeys())
        if (const PakFile* pak = resources.getPak(key))
            for (const PakEntry& entry : pak->entries())
                if (matchesWildcard(pattern, entry.name, true))
                    names.insert(uppercase(entry.name));
    if (names.empty())
        throw CliError("no member of the game's archives matches \"" + pattern + "\"");
    std::vector<NamedScenario> found;
    for (const std::string& name : names)
        found.push_back({kPakPrefix + name, withoutExtension(name)});
    return found;
}

// The files of the pattern's folder whose names match its last part, in name order.
std::vector<NamedScenario> expandFilePattern(const std::string& prefix, const std::string& pattern) {
    // Example: "maps/SCEN*.INI" gives folder "maps/" (separator kept) and name pattern
    // "SCEN*.INI". A match then becomes the argument "maps/SCENA001.INI" with the name "SCENA001".
    const size_t separator = pattern.find_last_of(kPathSeparators);
    const std::string folder = separator == std::string::npos ? "" : pattern.substr(0, separator + 1);
    const std::string namePattern = pattern.substr(folder.size());
    if (hasWildcard(folder))
        throw CliError("wildcards are taken only in the last part of \"" + pattern + "\"");
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened or read ends the listing without an error of its own, and the
    // result then reads as "no file matches".
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Only regular files count, so a folder with a matching name is skipped.
        if (it->is_regular_file() && matchesWildcard(namePattern, name, kFileNamesIgnoreCase))
            names.push_back(name);
    }
    if (names.empty())
        throw CliError("no file matches \"" + pattern + "\"");
    // Directory order is unspecified; sorting fixes the order in which the scenarios are reported.
    std::sort(names.begin(), names.end());
    std::vector<NamedScenario> found;
    for (const std::string& name : names)
        found.push_back({prefix + folder + name, withoutExtension(name)});
    return found;
}

std::vector<NamedScenario> expand(CliSession& cli, const std::string& argument) {
    const cScenarioSource source = cScenarioSource::fromArgument(argument);
    // The text in front of the name is put back on each expanded file, so each one is opened
    // through the same kind of source as the pattern.
    const std::string prefix = argument.substr(0, argument.size() - source.name.size());
    if (!hasWildcard(source.name))
        return {{argument, withoutExtension(fileNameOf(source.name))}};
    if (source.kind == cScenarioSource::Kind::GameArchive)
        return expandArchivePattern(cli, source.name);
    return expandFilePattern(prefix, source.name);
}

// Two scenarios of one name would overwrite each other's output.
void refuseSameNames(const std::vector<NamedScenario>& scenarios, const std::string& extension) {
    std::set<std::string> seen;
    for (const NamedScenario& scenario : scenarios) {
        // Where file names ignore case, "A" and "a" are the same output file, so the key is
        // uppercased there.
        const std::string key = kFileNamesIgnoreCase ? uppercase(scenario.name) : scenario.name;
        if (!seen.insert(key).second)
            throw CliError("two scenarios would both be written to " + scenario.name + extension);
    }
}

bool isTerminal(FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) != 0;
#endif
}

// What became of one scenario; the main thread reports it in argument order.
struct Outcome {
    // Set by the worker once the other fields are filled; report reads it under the mutex to see
    // which slots are ready.
    bool done = false;
    // Holds the bytes only when they go to the standard output; for a folder the worker writes
    // them and clears this.
    std::string bytes;
    std::vector<std::string> warnings;
    std::string error;
};

// The scenarios, the workers that take them one at a time, and their outcomes.
class Batch {
public:
    Batch(CliSession& cli, const ScenarioBatch& batch, const ScenarioJob& job, std::vector<NamedScenario> scenarios)
        : mCli(cli), mBatch(batch), mJob(job), mScenarios(std::move(scenarios)), mOutcomes(mScenarios.size()),
          mProgress(isTerminal(stderr)) {}

    // The number of scenarios that failed.
    size_t run() {
        // hardware_concurrency may return 0, hence the floor of one. There are never more workers
        // than scenarios, and run is only reached with at least one.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const size_t workers = std::min<size_t>(cores, mScenarios.size());
        std::vector<std::thread> threads;
        // The first worker uses the game data already loaded for the arguments.
        threads.emplace_back([this] { work(mCli.game()); });
        for (size_t w = 1; w < workers; ++w)
            threads.emplace_back([this] { workOnOwnGameData(); });
        size_t failed = 0;
        try {
            failed = report();
        } catch (...) {
            // Workers stop claiming new scenarios; those already running finish before the join
            // lets the exception leave.
            mStop = true;
            join(threads);
            throw;
        }
        join(threads);
        return failed;
    }

private:
    static void join(std::vector<std::thread>& threads) {
        for (std::thread& thread : threads)
            thread.join();
    }

    void workOnOwnGameData() {
        cGameData game(mCli.dataDir);
        // When load reports a failure, this worker claims nothing and the other workers share the
        // scenarios among themselves.
        if (!game.load())
            work(game);
    }

    void work(cGameData& game) {
        // mNext++ is an atomic fetch-and-add, so each index goes to exactly one worker; mStop is
        // checked before each claim.
        for (size_t i = mNext++; i < mScenarios.size() && !mStop; i = mNext++) {
            Outcome outcome = runOne(game, mScenarios[i]);
            // mOutcomes is sized before any worker starts, so workers only assign to its elements,
            // under the same lock report reads them with.
            std::lock_guard<std::mutex> lock(mMutex);
            outcome.done = true;
            mOutcomes[i] = std::move(outcome);
            // Only the main thread waits on mChanged, so waking one waiter is enough.
            mChanged.notify_one();
        }
    }

    Outcome runOne(cGameData& game, const NamedScenario& scenario) const {
        Outcome outcome;
        try {
            cSession session(game);
            session.open(cScenarioSource::fromArgument(scenario.argument));
            if (mBatch.showLoadWarnings)
                for (const cLoadWarning& warning : session.loadWarnings())
                    outcome.warnings.push_back(warning.text());
            outcome.bytes = mJob(session);
            if (!toStandardOutput()) {
                writeFileAtomically((fs::path(mBatch.output) / (scenario.name + mBatch.extension)).string(),
                                    outcome.bytes);
                outcome.bytes.clear();
            }
        } catch (const std::exception& e) {
            outcome.error = formats::userMessage(e);
        }
        return outcome;
    }

    bool toStandardOutput() const { return mBatch.output.empty() || mBatch.output == kStandardOutput; }

    // Reports the outcomes in argument order as they come in, and counts
    // every finished scenario on the progress line.
    size_t report() {
        size_t failed = 0;
        size_t reported = 0;
        std::unique_lock<std::mutex> lock(mMutex);
        while (reported < mScenarios.size()) {
            // Waits for the next scenario in argument order; scenarios that finished after it are
            // then drained by the inner loop.
            mChanged.wait(lock, [&] { return mOutcomes[reported].done; });
            while (reported < mScenarios.size() && mOutcomes[reported].done) {
                Outcome outcome = std::move(mOutcomes[reported]);
                // The slot is moved out first and the lock released while printing, so workers can
                // keep storing outcomes in the meantime.
                lock.unlock();
                failed += !reportOne(mScenarios[reported], outcome);
                lock.lock();
                ++reported;
            }
            showProgress(reported);
        }
        clearProgress();
        return failed;
    }

    bool reportOne(const NamedScenario& scenario, const Outcome& outcome) {
        // Clears the progress line so the messages start on a clean line; report draws the line
        // again afterwards.
        clearProgress();
        for (const std::string& warning : outcome.warnings)
            std::cerr << "warning: " << escapeControl(scenario.argument) << ": " << escapeControl(warning, eBackslash::keep)
                      << '\n';
        // Warnings are printed even for a scenario that then failed.
        if (!outcome.error.empty()) {
            std::cerr << "halvex-cli: " << escapeControl(scenario.argument) << ": "
                      << escapeControl(outcome.error, eBackslash::keep) << '\n';
            return false;
        }
        if (toStandardOutput()) {
            std::cout << "==> " << escapeControl(scenario.argument) << " <==\n";
            writeCommandOutput(kStandardOutput, outcome.bytes);
        }
        return true;
    }

    // Called with the lock held. The done count includes scenarios finished
    // out of order.
    void showProgress(size_t reported) {
        // Example: with 10 scenarios, 3 reported, and the 5th and 7th also done, the line reads
        // "[5/10]" followed by the 4th scenario's argument, the one being waited for.
        if (!mProgress || reported == mScenarios.size())
            return;
        size_t done = reported;
        for (size_t i = reported; i < mScenarios.size(); ++i)
            done += mOutcomes[i].done;
        // \r returns to the line start and \033[K erases the rest of the line, so each update
        // overwrites the last.
        std::cerr << "\r\033[K[" << done << '/' << mScenarios.size() << "] " << mScenarios[reported].argument
                  << std::flush;
        mProgressShown = true;
    }

    void clearProgress() {
        if (!mProgressShown)
            return;
        std::cerr << "\r\033[K" << std::flush;
        mProgressShown = false;
    }

    CliSession& mCli;
    const ScenarioBatch& mBatch;
    const ScenarioJob& mJob;
    const std::vector<NamedScenario> mScenarios;
    std::vector<Outcome> mOutcomes;
    std::atomic<size_t> mNext{0};
    std::atomic<bool> mStop{false};
    std::mutex mMutex;
    std::condition_variable mChanged;
    // Fixed at construction from whether the standard error stream is a terminal, so redirected
    // output gets no progress lines.
    const bool mProgress;
    bool mProgressShown = false;
};

bool isFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

void runSingle(CliSession& cli, const ScenarioBatch& batch, const ScenarioJob& job) {
    // Uses the session's already loaded game data on this thread; no worker threads and no output
    // names are involved.
    cSession& session = cli.openScenario(batch.scenarios.front());
    if (batch.showLoadWarnings)
        cli.printLoadWarnings();
    // An empty output and "-" both mean the standard output here, and no "==>" header is printed.
    writeCommandOutput(batch.output.empty() ? kStandardOutput : batch.output, job(session));
}

} // namespace

void addScenariosArgument(CLI::App& command, std::vector<std::string>& target) {
    command.add_option("scenario", target,
                       "Scenarios: INI files, pak:NAME (members of the game's archives) or amiga:PATH; pak: names "
                       "and file names may hold the wildcards * and ? (pak:SCEN*.INI)");
}

void runScenarioBatch(CliSession& cli, const ScenarioBatch& batch, const ScenarioJob& job) {
    // Example: "-o out.png" with one plain argument runs directly. An existing folder such as "-o
    // pics", or a wildcard argument, goes through the batch even when only one scenario results.
    if (batch.scenarios.size() == 1 && !hasWildcard(batch.scenarios.front()) && !isFolder(batch.output)) {
        runSingle(cli, batch, job);
        return;
    }
    std::vector<NamedScenario> scenarios;
    for (const std::string& argument : batch.scenarios)
        for (NamedScenario& found : expand(cli, argument))
            scenarios.push_back(std::move(found));
    // Reached only with no arguments at all, since an expansion that finds nothing throws.
    if (scenarios.empty())
        return;
    // Only a folder output can collide, so name clashes are refused for folders and not for the
    // standard output.
    const bool toFolder = !batch.output.empty() && batch.output != kStandardOutput;
    if (toFolder) {
        refuseSameNames(scenarios, batch.extension);
        std::error_code error;
        // The error is judged by whether a folder exists afterwards, so an output folder that
        // already exists passes.
        fs::create_directories(batch.output, error);
        if (!isFolder(batch.output))
            throw CliError("cannot make the output folder \"" + batch.output + "\"" +
                           (error ? ": " + error.message() : ""));
    }
    // Game data for the workers: loaded here so that a start-up failure is reported once.
    cli.game();
    // Taken before the list is moved into the Batch, for the failure message.
    const size_t total = scenarios.size();
    Batch work(cli, batch, job, std::move(scenarios));
    if (const size_t failed = work.run())
        throw CliError(std::to_string(failed) + " of " + std::to_string(total) + " scenarios failed");
}
