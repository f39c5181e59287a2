#pragma once

#include "io/eLoadWarningKind.h"

#include <string>

// Something a scenario load could not take in as the file wrote it (the entry
// was read with a fallback, or left out), or a line the game reads otherwise
// than its text suggests. The caller shows these after the load.
struct cLoadWarning {
    std::string section; // INI section, or "Amiga" for the records of an Amiga file
    std::string key;     // INI key, or the record's byte offset in an Amiga file
    std::string message; // what was wrong and what the load did about it
    size_t line = 0;     // the INI line concerned, counted from 1; 0 for none
    eLoadWarningKind kind = eLoadWarningKind::unreadable;
    std::string name;    // for an unknown name: the name as written

    // One line: "line N: [section] key: message", without "line N: " when no
    // line is concerned and without the brackets when there is no section or key.
    std::string text() const;

    bool operator==(const cLoadWarning& other) const {
        return section == other.section && key == other.key && message == other.message && line == other.line &&
               kind == other.kind && name == other.name;
    }
};
