/*
 * Turns a start-up failure's kind, file and detail into the text shown to the user. An empty
 * detail marks a file that was absent rather than unreadable, and that choice drives the message,
 * its one-line form and the title.
 */
#include "resources/cStartupFailure.h"

std::string cStartupFailure::message() const {
    switch (kind) {
    case Kind::ExecutableMissing:
        if (!detail.empty()) return "Dune2.Exe in the data directory cannot be read: " + detail;
        return "Dune2.Exe not found in data directory!";
    case Kind::ExecutableUnknown:
        return "Dune2.Exe in the data directory is not a known version of the game!";
    case Kind::ExecutableDamaged:
        return "Dune2.Exe in the data directory is damaged: " + detail;
    case Kind::ArchivesMissing:
        // A detail means the archive exists but could not be read or parsed.
        if (!detail.empty()) return file + " in the data directory cannot be read: " + detail;
        return "Loading PAKs' failed, please check data directory for the following files\n\n"
               "DUNE.PAK\nENGLISH.PAK\nSCENARIO.PAK\n\n" +
               file + " is missing.";
    case Kind::GraphicsMissing:
        return file + " not found in the game's archives!";
    case Kind::GraphicsDamaged:
        return file + " in the game's archives is damaged: " + detail;
    }
    return "";
}

std::string cStartupFailure::line() const {
    // The one-line form replaces only the multi-line missing-archives message.
    if (kind == Kind::ArchivesMissing && detail.empty())
        return "Loading PAKs' failed: " + file + " is missing in the data directory.";
    return message();
}

bool cStartupFailure::missing() const {
    switch (kind) {
    case Kind::ExecutableMissing:
    case Kind::ArchivesMissing:
        // For these kinds an empty detail means not found; any detail means the file is present
        // but unusable.
        return detail.empty();
    case Kind::GraphicsMissing:
        return true;
    default:
        return false;
    }
}

// The title follows missing(): absent data against present but unusable data.
std::string cStartupFailure::title() const { return missing() ? "Data not found" : "Game data cannot be used"; }
