/*
 * Sends a command's output either to a file written atomically or, for "-", to the standard
 * output. It checks both the C++ stream and the C stdio buffer, so a lost byte fails the command.
 */
#include "tools/CommandOutput.h"

#include "io/writeFileAtomically.h"
#include "tools/CliCommand.h"

#include <cstdio>
#include <iostream>

namespace {
const char* const kStandardOutputName = "-";
}

void writeCommandOutput(const std::string& output, const std::string& bytes) {
    if (output != kStandardOutputName) {
        writeFileAtomically(output, bytes);
        return;
    }
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!standardOutputComplete()) throw CliError("cannot write to the standard output");
}

bool standardOutputComplete() {
    std::cout.flush();
    return std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
}
