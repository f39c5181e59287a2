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
        return "Loading PAKs' failed, please check data directory for the following files\n\n"
               "DUNE.PAK\nENGLISH.PAK\nSCENARIO.PAK\n\n" +
               file + " is missing or cannot be read." + (detail.empty() ? "" : "\n" + detail);
    case Kind::GraphicsMissing:
        return file + " not found in the game's archives!";
    case Kind::GraphicsDamaged:
        return file + " in the game's archives is damaged: " + detail;
    }
    return "";
}

std::string cStartupFailure::line() const {
    if (kind == Kind::ArchivesMissing)
        return "Loading PAKs' failed: " + file + " is missing or cannot be read in the data directory." +
               (detail.empty() ? "" : " " + detail);
    return message();
}
