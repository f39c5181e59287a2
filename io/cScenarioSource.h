#pragma once

#include <string>

// Where a scenario was read from.
struct cScenarioSource {
    enum class Kind {
        IniFile,       // an INI file on disk
        GameArchive,   // a member of the mounted game archives
        AmigaFile,     // a file on disk in the Amiga form
        None,          // made in the editor; not read from anywhere
    };

    Kind kind = Kind::None;
    std::string name;

    bool onDisk() const { return kind == Kind::IniFile || kind == Kind::AmigaFile; }

    // A scenario named on a command line: a path on disk (an INI file),
    // "pak:NAME" (a member of the mounted archives) or "amiga:PATH" (an Amiga
    // scenario file).
    static cScenarioSource fromArgument(const std::string& text);
};
