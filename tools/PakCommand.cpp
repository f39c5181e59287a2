/*
 * Runs the pak subcommand and its subcommands list, extract, create, replace, add and remove,
 * which read and write PAK archives. All of them share one PakArguments that the parser fills.
 * Archives are read through openArchive, which looks in the --data folder for a bare name that is
 * not found as given. Each writing subcommand builds the whole member list in memory, encodes it
 * with encodePak and writes it with writeCommandOutput, then warns about members of a SCENARIO.PAK
 * that the game never opens. Read failures become CliError messages that name the path.
 */
#include "formats/Exception.h"
#include "formats/PakFile.h"
#include "formats/encodePak.h"
#include "formats/escapeControl.h"
#include "formats/readFileBounded.h"
#include "game/cScenarioFileName.h"
#include "resources/cResources.h"
#include "tools/CliCommand.h"
#include "tools/CliSession.h"
#include "tools/CommandOutput.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// Compared with the output's lowercased file name, so SCENARIO.PAK matches in any case.
const std::string kScenarioArchiveName = "scenario.pak";

// One instance serves every subcommand, and each subcommand fills only the fields it declares.
// output starts as "-", which extract relies on because its -o is optional.
struct PakArguments {
    std::string file;
    std::string member;
    std::vector<std::string> files;
    std::vector<std::string> members;
    std::string output = "-";
};

// True when the path has no directory part: "X.PAK" is bare, but "./X.PAK" and "data/X.PAK" are
// not.
bool isBareName(const std::string& file) {
    return std::filesystem::path(file).filename() == std::filesystem::path(file);
}

// A path that names no file is taken, when it is a bare name, from the --data
// folder (in any case), so "pak list SCENARIO.PAK" finds the game's archive.
PakFile openArchive(const std::string& file, const std::string& dataDir) {
    std::error_code error;
    // The error_code overload keeps exists() from throwing, so a path that cannot be examined
    // counts as missing.
    bool fromDataDir = isBareName(file) && !std::filesystem::exists(file, error);
    try {
        return PakFile(cResources(dataDir).readDataFile(file, fromDataDir));
    } catch (const formats::FileException& e) {
        // Mentions the --data folder only when that folder was searched.
        std::string where = fromDataDir ? " (nor in the --data folder " + dataDir + ")" : "";
        throw CliError("cannot read " + file + ": " + e.message + where);
    }
}

std::vector<PakMember> membersOf(const std::string& file, const std::string& dataDir) {
    return openArchive(file, dataDir).members();
}

// Members are named as the game's own archives name them: the file's name in upper case.
PakMember memberFromFile(const std::string& path) {
    try {
        // The read is bounded by formats::archiveSizeLimit, and its FileException becomes a
        // CliError that names the path.
        std::vector<uint8_t> bytes = formats::readFileBounded(path, formats::archiveSizeLimit);
        return PakMember{uppercaseName(std::filesystem::path(path).filename().string()), std::string(bytes.begin(), bytes.end())};
    } catch (const formats::FileException& e) {
        throw CliError("cannot read " + path + ": " + e.message);
    }
}

// Compares lowercased names, so "a.ini" finds a member named "A.INI". The first match is returned.
std::vector<PakMember>::iterator findMember(std::vector<PakMember>& members, const std::string& name) {
    return std::find_if(members.begin(), members.end(),
                        [&](const PakMember& m) { return lowercaseName(m.name) == lowercaseName(name); });
}

// Works like findMember, but a missing name fails the command with the archive and the escaped
// name.
std::vector<PakMember>::iterator requireMember(std::vector<PakMember>& members, const PakArguments& args,
                                               const std::string& name) {
    auto found = findMember(members, name);
    if (found == members.end())
        throw CliError(args.file + " has no member named " + escapeControl(name));
    return found;
}

// A SCENARIO.PAK member the game never opens is most likely a misnamed file;
// the archive is still written, since it may be meant for another use.
void warnAboutUnopenedScenarioMembers(const std::string& output, const std::vector<PakMember>& members) {
    if (lowercaseName(std::filesystem::path(output).filename().string()) != kScenarioArchiveName)
        return;
    for (const PakMember& member : members)
        if (!cScenarioFileName::gameOpensArchiveMember(member.name))
            std::cerr << "warning: the game never opens a member of SCENARIO.PAK named " << escapeControl(member.name)
                      << " (it opens SCEN[AHO]001.INI to SCEN[AHO]022.INI and REGION[AHO].INI)\n";
}

// The warning comes after the write, which throws if the archive did not reach its destination
// whole, so it only follows a finished archive.
void writeArchive(const std::string& output, const std::vector<PakMember>& members) {
    std::vector<uint8_t> bytes = encodePak(members);
    writeCommandOutput(output, std::string(bytes.begin(), bytes.end()));
    warnAboutUnopenedScenarioMembers(output, members);
}

// Every intact member as "name<TAB>size" in directory order; a member whose
// bytes lie outside the archive fails the command once the rest is listed.
void listMembers(const PakArguments& args, const std::string& dataDir) {
    // Sizes are read entry by entry, so one damaged entry does not hide the rest. Only the first
    // failure is kept and thrown.
    PakFile pak = openArchive(args.file, dataDir);
    std::optional<formats::Exception> damaged;
    for (const PakEntry& entry : pak.entries()) {
        try {
            uint32_t size = pak.memberSize(entry);
            std::cout << escapeControl(entry.name) << '\t' << size << '\n';
        } catch (const formats::Exception& e) {
            if (!damaged) damaged = e;
        }
    }
    // The lines already printed are flushed before the throw, so they reach the output ahead of
    // the error.
    std::cout.flush();
    if (damaged) throw *damaged;
}

void extractMember(const PakArguments& args, const std::string& dataDir) {
    PakFile pak = openArchive(args.file, dataDir);
    std::string bytes;
    try {
        // A missing member gets the command's own message. Any other read error passes through
        // unchanged.
        bytes = pak.readFile(args.member);
    } catch (const formats::FileNotFoundException&) {
        throw CliError(args.file + " has no member named " + args.member);
    }
    writeCommandOutput(args.output, bytes);
}

void createArchive(const PakArguments& args) {
    std::vector<PakMember> members;
    // Members keep the order of the FILE arguments.
    for (const std::string& file : args.files)
        members.push_back(memberFromFile(file));
    writeArchive(args.output, members);
}

// Only the bytes change; the member keeps its name and its place in the directory. expected(1)
// allows exactly one FILE, so front() is that file.
void replaceMember(const PakArguments& args, const std::string& dataDir) {
    std::vector<PakMember> members = membersOf(args.file, dataDir);
    auto replaced = requireMember(members, args, args.member);
    replaced->bytes = memberFromFile(args.files.front()).bytes;
    writeArchive(args.output, members);
}

// Each new name is checked against every member already in the list, including those added from
// earlier FILE arguments. A clash fails before anything is written.
void addMembers(const PakArguments& args, const std::string& dataDir) {
    std::vector<PakMember> members = membersOf(args.file, dataDir);
    for (const std::string& file : args.files) {
        PakMember added = memberFromFile(file);
        if (findMember(members, added.name) != members.end())
            throw CliError(args.file + " already has a member named " + escapeControl(added.name) +
                           "; pak replace changes it");
        members.push_back(std::move(added));
    }
    writeArchive(args.output, members);
}

// Names are removed one at a time. A name given twice fails on its second turn, because the first
// removal already took it, and nothing is written.
void removeMembers(const PakArguments& args, const std::string& dataDir) {
    std::vector<PakMember> members = membersOf(args.file, dataDir);
    for (const std::string& name : args.members)
        members.erase(requireMember(members, args, name));
    writeArchive(args.output, members);
}

const char* const kOutputHelp = "The archive to write (it is replaced only once written whole; - for the standard output)";
const char* const kArchiveHelp = "The archive: a path, or a bare name found in the --data folder";

// Each of these subcommands writes a whole new archive to its output (OUT for create, -o for the
// others) and leaves the input archive as it was.
void addWritingCommands(CLI::App& pak, const std::shared_ptr<PakArguments>& args, CliSession& cli) {
    CLI::App* create = pak.add_subcommand(
        "create", "Write an archive of the files in this order, each named by its file name in upper case");
    // create takes OUT as its first positional argument, before the files.
    create->add_option("OUT", args->output, kOutputHelp)->required();
    create->add_option("FILE", args->files, "The files to hold")->required();
    create->callback([args] { createArchive(*args); });

    CLI::App* replace = pak.add_subcommand("replace", "Write a copy of an archive with one member's bytes replaced");
    replace->add_option("ARCHIVE", args->file, kArchiveHelp)->required();
    replace->add_option("MEMBER", args->member, "The member's name, in any case")->required();
    replace->add_option("FILE", args->files, "The file with the new bytes")->required()->expected(1);
    replace->add_option("-o,--output", args->output, kOutputHelp)->required();
    replace->callback([args, &cli] { replaceMember(*args, cli.dataDir); });

    CLI::App* add = pak.add_subcommand("add", "Write a copy of an archive with files appended as new members");
    add->add_option("ARCHIVE", args->file, kArchiveHelp)->required();
    add->add_option("FILE", args->files, "The files to append, each named by its file name in upper case")->required();
    add->add_option("-o,--output", args->output, kOutputHelp)->required();
    add->callback([args, &cli] { addMembers(*args, cli.dataDir); });

    CLI::App* remove = pak.add_subcommand("remove", "Write a copy of an archive without the named members");
    remove->add_option("ARCHIVE", args->file, kArchiveHelp)->required();
    remove->add_option("MEMBER", args->members, "The members' names, in any case")->required();
    remove->add_option("-o,--output", args->output, kOutputHelp)->required();
    remove->callback([args, &cli] { removeMembers(*args, cli.dataDir); });
}

} // namespace

void addPakCommands(CLI::App& app, CliSession& cli) {
    auto args = std::make_shared<PakArguments>();
    CLI::App* pak = app.add_subcommand("pak", "List, extract or write the members of a PAK archive");
    // Requires exactly one subcommand after pak, so "pak" on its own is an error.
    pak->require_subcommand(1);

    CLI::App* list = pak->add_subcommand("list", "Print each member as name<TAB>size, in directory order");
    list->add_option("FILE", args->file, kArchiveHelp)->required();
    list->callback([args, &cli] { listMembers(*args, cli.dataDir); });

    CLI::App* extract = pak->add_subcommand("extract", "Write a member's bytes (to the standard output without -o or with -o -)");
    extract->add_option("FILE", args->file, kArchiveHelp)->required();
    extract->add_option("MEMBER", args->member, "The member's name, in any case")->required();
    // Not required: output then keeps its default "-", the standard output.
    extract->add_option("-o,--output", args->output, "The file to write");
    extract->callback([args, &cli] { extractMember(*args, cli.dataDir); });

    addWritingCommands(*pak, args, cli);
}
