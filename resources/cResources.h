#pragma once

#include "formats/PakFile.h"

#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The resource manager: owns the game's data for the whole run. This is its
// data-file and archive half: whole files from the data directory, and
// members found by name across the mounted archives.
class cResources {
public:
    // An empty data directory means names are used as they stand; otherwise a
    // separator is appended when missing. Reads no file.
    explicit cResources(const std::string& dataDirectory);

    // The whole file, or nothing when it cannot be opened or read. With
    // fromDataDir the name is looked up in the data directory, and when no
    // file has exactly that name, one whose name differs only in ASCII case
    // is taken; otherwise the name is used as a path of its own.
    std::optional<std::vector<uint8_t>> readDataFile(const std::string& name, bool fromDataDir) const;

    // Mounts the archive under the lowercased key (the file name when key is
    // empty), replacing what was mounted there. False, with the mounted
    // archives unchanged, when the file cannot be read or is not an archive.
    bool mountPak(const std::string& fileName, bool fromDataDir, const std::string& key);
    void unmountPak(const std::string& key);
    // DUNE.PAK, ENGLISH.PAK, SCENARIO.PAK from the data directory, stopping at the first failure.
    bool mountGamePaks();

    // The member from the first archive (by key order) that holds it intact, or null.
    std::unique_ptr<std::istream> openFile(const std::string& name) const;
    std::optional<std::string> readPakFile(const std::string& name) const;
    // The archive mounted under exactly this key, or null; it stays owned here.
    PakFile* getPak(const std::string& key) const;

    std::string dataDirectory;
    // Ordered by byte-wise key comparison, which is also the lookup order.
    std::map<std::string, std::unique_ptr<PakFile>> paks;

private:
    std::string findInDataDirectory(const std::string& name) const;
};

// The stream's whole content (empty for an empty or null stream); the stream is consumed.
std::vector<uint8_t> readStream(std::unique_ptr<std::istream> stream);
