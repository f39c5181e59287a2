#include "formats/Exception.h"
#include "formats/PakFile.h"
#include "resources/cResources.h"
#include "tools/CliCommand.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace {

struct PakArguments {
    std::string file;
    std::string member;
    std::string output;
};

PakFile openArchive(const std::string& file) {
    std::optional<std::vector<uint8_t>> bytes = cResources("").readDataFile(file, false);
    if (!bytes) throw CliError("cannot read " + file);
    return PakFile(std::move(*bytes));
}

// Every intact member as "name<TAB>size" in directory order; a member whose
// bytes lie outside the archive fails the command once the rest is listed.
void listMembers(const PakArguments& args) {
    PakFile pak = openArchive(args.file);
    std::optional<formats::Exception> damaged;
    for (const PakEntry& entry : pak.entries()) {
        try {
            uint32_t size = pak.memberSize(entry);
            std::cout << entry.name << '\t' << size << '\n';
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
    if (args.output.empty()) {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        if (!std::cout) throw CliError("cannot write to the standard output");
        return;
    }
    std::ofstream out(args.output, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw CliError("cannot write " + args.output);
}

} // namespace

void addPakCommands(CLI::App& app, CliSession&) {
    auto args = std::make_shared<PakArguments>();
    CLI::App* pak = app.add_subcommand("pak", "List or extract the members of a PAK archive");
    pak->require_subcommand(1);

    CLI::App* list = pak->add_subcommand("list", "Print each member as name<TAB>size, in directory order");
    list->add_option("FILE", args->file, "The archive")->required();
    list->callback([args] { listMembers(*args); });

    CLI::App* extract = pak->add_subcommand("extract", "Write a member's bytes (to the standard output without -o)");
    extract->add_option("FILE", args->file, "The archive")->required();
    extract->add_option("MEMBER", args->member, "The member's name, in any case")->required();
    extract->add_option("-o,--output", args->output, "The file to write");
    extract->callback([args] { extractMember(*args); });
}
