#pragma once

#include <cstddef>
#include <string>

// A line an INI reader could not take in. The message is safe to print: the
// line's text in it has its control bytes escaped, and it holds no line end.
struct IniComplaint {
    enum class Kind {
        unreadable,       // the game takes nothing from the line either
        readOtherwise,    // the game reads the line otherwise than its text suggests
    };
    size_t line; // counted from 1
    std::string message;
    Kind kind = Kind::unreadable;
};
