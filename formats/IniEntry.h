#pragma once

#include <cstddef>
#include <string>

// One key line of an INI text as IniText reads it.
struct IniEntry {
    std::string section; // the section's name as written; "" before the first header
    std::string name;    // as written; a commented-out entry's name starts with its mark (";1")
    std::string value;   // as read: outer blanks removed
    size_t line;         // IniText's line number: the source line, or above the source's for added lines
    // The line is a comment for the 1.0 game (its '=' stands after a ';'),
    // but a reader without comments (v1.07 as OpenDUNE reads) takes it as a
    // key named with the mark (";1" counts as slot 0).
    bool commentedOut;
};
