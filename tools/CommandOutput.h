#pragma once

#include <string>

// Writes a command's product to the file named by its -o option, through
// writeFileAtomically, or to the standard output when that name is "-".
// Throws when the bytes did not all reach their destination.
void writeCommandOutput(const std::string& output, const std::string& bytes);

// Flushes the standard output; false when anything written to it was lost
// (a full disk, a closed or read-only descriptor).
bool standardOutputComplete();
