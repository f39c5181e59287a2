#pragma once

#include "formats/eIniDialect.h"
#include "io/cLoadedScenario.h"
#include "io/cScenarioSource.h"

#include <cstdint>
#include <vector>

class cGameContext;
class cGameNames;
class cResources;

// Reads scenarios from files on disk or the mounted game archives, in the
// INI or the Amiga form, into new scenario documents.
class cScenarioLoader {
public:
    cScenarioLoader(const cResources& resources, cGameContext& game, const cGameNames& names)
        : mResources(resources), mGame(game), mNames(names) {}

    // The bytes of a scenario source, or formats::FileException saying why they
    // cannot be read (file missing or unreadable, member in no mounted archive).
    std::vector<uint8_t> readSource(const cScenarioSource& source) const;
    // Reads the source into a new scenario; throws as readSource does, before
    // anything is made, and formats::FileException when the bytes are no
    // scenario of the source's form (binary or sectionless for an INI, INI
    // text for an Amiga file).
    cLoadedScenario load(const cScenarioSource& source, eIniDialect dialect = eIniDialect::game10) const;
    // Reads a file on disk in the form its content shows: an INI scenario, or
    // else an Amiga one whose records run to their end record. Throws as load
    // does when it is neither.
    cLoadedScenario loadFile(const std::string& path, eIniDialect dialect = eIniDialect::game10) const;
    // A new scenario from bytes already in memory. Never fails: whatever cannot
    // be taken in as written becomes a load warning.
    // An INI text is read in `dialect`: how the engine to be judged reads it.
    cLoadedScenario fromBytes(const std::vector<uint8_t>& bytes, cScenarioSource::Kind kind,
                              eIniDialect dialect = eIniDialect::game10) const;

private:
    cLoadedScenario readAmiga(const std::vector<uint8_t>& bytes, bool& wellFormed) const;

    const cResources& mResources;
    cGameContext& mGame;
    const cGameNames& mNames;
};
