#pragma once

#include <string>

// Why the game data could not be loaded at start-up. The core only reports
// it; the window layer shows message() in a box titled title() and the
// command line prints line().
struct cStartupFailure {
    enum class Kind {
        ExecutableMissing,   // no readable "Dune2.EXE" in the data directory
        ExecutableUnknown,   // it matches none of the known builds
        ExecutableDamaged,   // a known build, but its tables or texts lie outside the file
        ArchivesMissing,     // one of the three game archives cannot be read
        GraphicsMissing,     // a palette, tile or shape member is not in the archives
        GraphicsDamaged,     // such a member is there but cannot be read
    };

    Kind kind;
    std::string file;        // the file concerned
    std::string detail;      // the reader's reason: for the damaged kinds, and for a
                             // file that is there but refused (a folder, too large)

    // Whether a file is absent, as opposed to there but unusable.
    bool missing() const;
    // "Data not found" when a file is absent, else a title that says the data
    // is there but unusable.
    std::string title() const;

    // The text for the user, several lines where that helps.
    std::string message() const;
    // The same on one line.
    std::string line() const;
};
