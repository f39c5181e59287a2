#pragma once

#include <cstddef>
#include <string>

// One key line of an INI text as IniText reads it.
struct IniEntry {
    std::string section; // the section's name as written; "" before the first header
    std::string name;    // as written; a commented-out entry's name starts with its mark (";1")
    std::string value;   // as read: outer blanks and quotes removed
    size_t line;         // IniText's line number: the source line, or above the source's for added lines
    // The line is a comment to this reader (its first non-blank is ';' or
    // '#'), but has the form of a key. The game's walk over a list section
    // takes it as a key named with the mark (";1" counts as slot 0).
    bool commentedOut;
};
