#include "formats/PakFile.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"

#include <cctype>
#include <sstream>

namespace {
const char* const kLocation = "PakFile";
const size_t kMaxNameLength = 255;

// The name's bytes up to its NUL, which is consumed; at most 255 of them.
std::string readName(formats::ByteReader& reader) {
    size_t start = reader.pos();
    std::string name;
    for (;;) {
        if (reader.eof())
            throw formats::Exception(kLocation, formats::formatMessage(
                "The directory is truncated: the name at byte %zu has no terminating NUL.", start));
        uint8_t byte = reader.readUint8();
        if (byte == 0) return name;
        if (name.size() == kMaxNameLength)
            throw formats::Exception(kLocation, formats::formatMessage(
                "The name at byte %zu has no terminating NUL within %zu bytes.", start, kMaxNameLength));
        name.push_back(static_cast<char>(byte));
    }
}
} // namespace

std::string lowercaseName(std::string name) {
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string uppercaseName(std::string name) {
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

PakFile::PakFile(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) { readDirectory(); }

// Layout (little-endian), starting at byte 0:
//   repeated: uint32 offset of the member's data, the member's name ending in NUL
//   uint32 0 where the next entry's offset would stand
// A member runs up to the byte before the next entry's offset; the last one to
// the end of the archive. An archive whose first offset is 0 has no members.
// The offsets themselves are checked only when a member is read.
void PakFile::readDirectory() {
    formats::ByteReader reader(mBytes, kLocation);
    auto readOffset = [&]() {
        if (reader.remaining() < 4)
            throw formats::Exception(kLocation, formats::formatMessage(
                "The directory is truncated: it ends at byte %zu without its terminating zero offset.", reader.size()));
        return reader.readUint32LE();
    };
    uint32_t current = readOffset();
    while (current != 0) {
        std::string name = readName(reader);
        uint32_t next = readOffset();
        uint32_t end = next != 0 ? next - 1 : static_cast<uint32_t>(mBytes.size() - 1);
        mEntries.push_back(PakEntry{current, end, lowercaseName(name), name});
        current = next;
    }
}

const PakEntry& PakFile::find(const std::string& lowercaseName) const {
    for (const PakEntry& entry : mEntries)
        if (entry.name == lowercaseName) return entry;
    throw formats::FileNotFoundException(kLocation, lowercaseName);
}

uint32_t PakFile::memberSize(const PakEntry& entry) const {
    uint64_t start = entry.start, end = entry.end;
    if (end + 1 < start || end + 1 > mBytes.size())
        throw formats::Exception(kLocation, formats::formatMessage(
            "Member %s claims bytes %u to %u, which do not lie inside the archive (%zu bytes).", entry.name.c_str(),
            entry.start, entry.end, mBytes.size()));
    return static_cast<uint32_t>(end + 1 - start);
}

std::string PakFile::copyMember(const PakEntry& entry) const {
    uint32_t size = memberSize(entry);
    std::vector<uint8_t> bytes = formats::ByteReader(mBytes, kLocation).sub(entry.start, size).readBytes(size);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<PakMember> PakFile::members() const {
    std::vector<PakMember> members;
    for (const PakEntry& entry : mEntries)
        members.push_back(PakMember{entry.storedName, copyMember(entry)});
    return members;
}

std::unique_ptr<std::istream> PakFile::openFile(const std::string& name) const {
    std::string lower = lowercaseName(name);
    const PakEntry& entry = find(lower);
    if (memberSize(entry) == 0) throw formats::NullSizeException(kLocation, lower);
    return std::make_unique<std::istringstream>(copyMember(entry));
}

std::string PakFile::readFile(const std::string& name) const {
    return copyMember(find(lowercaseName(name)));
}
