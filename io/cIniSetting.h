#pragma once

#include <string>

// One single value of a scenario INI (not a list entry): where it is
// written and its text.
struct cIniSetting {
    std::string section;
    const char* key;
    std::string value;
    int house; // the house whose section holds it; -1 for [BASIC] and [MAP]
};
