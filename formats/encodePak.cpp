/*
 * Builds a PAK archive in memory in three steps: names are checked, the total size is checked and
 * reserved, then the directory and the members' bytes are written. Offsets count from the
 * archive's start, so the first member begins just past the directory.
 */
#include "formats/encodePak.h"

#include "formats/Exception.h"
#include "formats/PakFile.h"
#include "formats/escapeControl.h"
#include "formats/readFileBounded.h"

#include <set>

namespace {
const char* const kLocation = "PakWriter";
// PakFile reads at most this many bytes of a name before its NUL.
const size_t kMaxNameLength = 255;
const size_t kOffsetSize = 4;
const size_t kEndMarkerSize = 4;

void putUint32LE(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The directory takes a 4-byte offset, the name and its NUL for each member, plus the 4-byte end
// marker. For example, names "A.BIN" and "B" give 10 + 6 + 4 = 20 bytes.
size_t directorySize(const std::vector<PakMember>& members) {
    size_t size = kEndMarkerSize;
    for (const PakMember& member : members)
        size += kOffsetSize + member.name.size() + 1;
    return size;
}

void checkNames(const std::vector<PakMember>& members) {
    std::set<std::string> seen;
    for (const PakMember& member : members) {
        std::string problem = pakMemberNameProblem(member.name);
        if (!problem.empty())
            throw formats::Exception(kLocation, "The member name \"" + escapeControl(member.name) + "\" " + problem);
        // Names are compared through lowercaseName, so two names that differ only in case count as
        // the same member.
        if (!seen.insert(lowercaseName(member.name)).second)
            throw formats::Exception(kLocation, "Two members are named " + escapeControl(member.name) +
                                                    ": a reader would find only the first.");
    }
}

size_t archiveSize(const std::vector<PakMember>& members) {
    size_t size = directorySize(members);
    for (const PakMember& member : members)
        size += member.bytes.size();
    // The limit is checked before the reserve, so an oversized archive throws without its buffer
    // being allocated.
    if (size > formats::archiveSizeLimit)
        throw formats::Exception(kLocation, formats::formatMessage(
            "The archive would take %zu bytes, more than the %zu an archive may have.", size,
            formats::archiveSizeLimit));
    return size;
}
} // namespace

std::string pakMemberNameProblem(const std::string& name) {
    if (name.empty())
        return "is empty.";
    if (name.size() > kMaxNameLength)
        return formats::formatMessage("is longer than %zu bytes.", kMaxNameLength);
    for (char c : name) {
        unsigned char byte = static_cast<unsigned char>(c);
        // The control bytes include NUL, which would end the name early in the directory.
        if (byte < 0x20 || byte == 0x7F)
            return "holds a control byte.";
        if (c == '/' || c == '\\' || c == ':')
            return "holds a path separator; a member is named by its file name alone.";
    }
    return "";
}

// The offsets fit in 32 bits because archiveSize stays far below 4 GiB.
std::vector<uint8_t> encodePak(const std::vector<PakMember>& members) {
    checkNames(members);
    std::vector<uint8_t> out;
    out.reserve(archiveSize(members));
    // The first member's bytes start right after the directory. Each later offset adds the sizes
    // of the members before it.
    size_t offset = directorySize(members);
    for (const PakMember& member : members) {
        putUint32LE(out, static_cast<uint32_t>(offset));
        out.insert(out.end(), member.name.begin(), member.name.end());
        out.push_back(0);
        offset += member.bytes.size();
    }
    // A zero offset ends the directory.
    putUint32LE(out, 0);
    for (const PakMember& member : members)
        out.insert(out.end(), member.bytes.begin(), member.bytes.end());
    return out;
}
