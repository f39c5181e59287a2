#pragma once

// What a load warning tells of. The checker picks out the warnings it shows
// by their kind, never by their words, which may be reworded freely.
enum class eLoadWarningKind {
    unreadable,  // an entry read with a fallback, or left out
    unknownName, // a name or key the game knows nothing of: cLoadWarning::name holds it as written
    gameReading, // the 1.0 game reads the line otherwise than its text suggests
};
