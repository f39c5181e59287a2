#pragma once

#include <cstddef>
#include <string>

// A line an INI reader could not take in. The message is safe to print: the
// line's text in it has its control bytes escaped, and it holds no line end.
struct IniComplaint {
    size_t line; // counted from 1
    std::string message;
};
