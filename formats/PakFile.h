#pragma once

#include "formats/PakMember.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

// One directory entry of a PAK archive.
struct PakEntry {
    uint32_t start; // offset of the member's first byte
    uint32_t end;   // offset of its last byte, inclusive (start - 1 when empty)
    std::string name; // lowercased
    std::string storedName; // as the directory holds it, which a rewrite keeps
};

// A PAK archive held in memory: its directory, and copies of its members on request.
// Member names are matched without regard to ASCII case.
class PakFile {
public:
    // Reads the directory at once; throws formats::Exception when it is damaged.
    explicit PakFile(std::vector<uint8_t> bytes);

    // A stream over a copy of the member's bytes. Throws FileNotFoundException
    // for an unknown name, NullSizeException for an empty member.
    std::unique_ptr<std::istream> openFile(const std::string& name) const;
    // A copy of the member's bytes; an empty member gives an empty string.
    std::string readFile(const std::string& name) const;

    const std::vector<PakEntry>& entries() const { return mEntries; }
    // The member's byte count; throws when its range does not lie inside the archive.
    uint32_t memberSize(const PakEntry& entry) const;
    // Every member with its stored name and bytes, in directory order; throws
    // like memberSize for the first member that does not lie inside the archive.
    std::vector<PakMember> members() const;

private:
    void readDirectory();
    const PakEntry& find(const std::string& lowercaseName) const;
    std::string copyMember(const PakEntry& entry) const;

    std::vector<uint8_t> mBytes;
    std::vector<PakEntry> mEntries;
};

// Lowercases each byte with the C library's tolower, as archive names are held.
std::string lowercaseName(std::string name);
// Uppercases each byte with toupper, as the game's own archives name their members.
std::string uppercaseName(std::string name);
