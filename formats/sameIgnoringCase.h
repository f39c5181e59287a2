#pragma once

#include <string_view>

// Equal but for ASCII letter case, as the game compares the names in a scenario.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The letter in lower case when it is an ASCII capital; any other byte as it is
// (whatever the C library's locale says).
inline char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
