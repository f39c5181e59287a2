#include "formats/Exception.h"
#include "formats/PakFile.h"
#include "formats/escapeControl.h"
#include "resources/cResources.h"
#include "tools/CliCommand.h"
#include "tools/CommandOutput.h"

#include <iostream>
#include <memory>
#include <optional>

namespace {

struct PakArguments {
    std::string file;
    std::string member;
    std::string output = "-";
};

PakFile openArchive(const std::string& file) {
    try {
        return PakFile(cResources("").readDataFile(file, false));
    } catch (const formats::FileException& e) {
        throw CliError("cannot read " + file + ": " + e.message);
    }
}

// Every intact member as "name<TAB>size" in directory order; a member whose
// bytes lie outside the archive fails the command once the rest is listed.
void listMembers(const PakArguments& args) {
    PakFile pak = openArchive(args.file);
    std::optional<formats::Exception> damaged;
    for (const PakEntry& entry : pak.entries()) {
        try {
            uint32_t size = pak.memberSize(entry);
            std::cout << escapeControl(entry.name) << '\t' << size << '\n';
        } catch (const formats::Exception& e) {
            if (!damaged) damaged = e;
        }
    }
    std::cout.flush();
    if (damaged) throw *damaged;
}

void extractMember(const PakArguments& args) {
    PakFile pak = openArchive(args.file);
    std::string bytes;
    try {
        bytes = pak.readFile(args.member);
    } catch (const formats::FileNotFoundException&) {
        throw CliError(args.file + " has no member named " + args.member);
    }
    writeCommandOutput(args.output, bytes);
}

} // namespace

void addPakCommands(CLI::App& app, CliSession&) {
    auto args = std::make_shared<PakArguments>();
    CLI::App* pak = app.add_subcommand("pak", "List or extract the members of a PAK archive");
    pak->require_subcommand(1);

    CLI::App* list = pak->add_subcommand("list", "Print each member as name<TAB>size, in directory order");
    list->add_option("FILE", args->file, "The archive")->required();
    list->callback([args] { listMembers(*args); });

    CLI::App* extract = pak->add_subcommand("extract", "Write a member's bytes (to the standard output without -o or with -o -)");
    extract->add_option("FILE", args->file, "The archive")->required();
    extract->add_option("MEMBER", args->member, "The member's name, in any case")->required();
    extract->add_option("-o,--output", args->output, "The file to write");
    extract->callback([args] { extractMember(*args); });
}
