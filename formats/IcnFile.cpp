#include "formats/IcnFile.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"

namespace {
const char* const kLocation = "IcnFile";
const char* const kMapLocation = IcnFile::mapLocation;
const size_t kTileBytes = 128;

formats::Exception icnError(const char* what) {
    return formats::Exception(kLocation, std::string("Invalid ICN-File: ") + what);
}

formats::Exception mapTooShort() { return formats::Exception(kMapLocation, "This *.map-File is too short!"); }

// The 4-byte tag at offset, if the file holds it and the 32-bit big-endian
// length after it; returns that length.
bool readChunkHeader(const formats::ByteReader& icn, size_t offset, const char* tag, uint32_t& length) {
    if (!icn.contains(offset, 8)) return false;
    for (size_t i = 0; i < 4; ++i)
        if (icn.peekUint8(offset + i) != static_cast<uint8_t>(tag[i])) return false;
    formats::ByteReader field = icn.sub(offset + 4, 4);
    length = field.readUint32BE();
    return true;
}
} // namespace

IcnFile::IcnFile(std::vector<uint8_t> icn, const std::vector<uint8_t>& map, formats::Palette palette)
    : mPalette(std::move(palette)), mIcn(std::move(icn)) {
    readSections();
    readGroups(map);
}

// ICON.MAP: 16-bit little-endian words. Word 0 is the group count n and also
// where group 0 begins; word g is where group g begins; group g runs up to
// where group g + 1 begins, the last one to the end of the file. Lengths are
// taken in 16 bits, so a group whose start lies after its end wraps into a
// very long one, which is refused unless the file really holds it. Every
// tile a group names must be in ICON.ICN: a zeroed or foreign index would
// otherwise draw the wrong tiles without a word.
void IcnFile::readGroups(const std::vector<uint8_t>& map) {
    formats::ByteReader reader(map, kMapLocation);
    if (map.size() < 2) throw mapTooShort();
    size_t count = reader.peekUint16LE(0);
    if (count == 0) throw formats::Exception(kMapLocation, "The *.map-File holds no groups (its first word is 0).");
    if (map.size() < 2 * count) throw mapTooShort();
    uint16_t wordCount = static_cast<uint16_t>(map.size() / 2);
    for (size_t g = 0; g < count; ++g) {
        uint16_t start = reader.peekUint16LE(2 * g);
        uint16_t end = g + 1 < count ? reader.peekUint16LE(2 * (g + 1)) : wordCount;
        uint16_t entries = static_cast<uint16_t>(end - start);
        if ((size_t(start) + entries) * 2 > map.size()) throw mapTooShort();
        std::vector<uint16_t> group;
        for (size_t i = 0; i < entries; ++i) {
            const size_t at = 2 * (size_t(start) + i);
            group.push_back(reader.peekUint16LE(at));
            if (group.back() >= tileCount)
                throw formats::Exception(kMapLocation, formats::formatMessage(
                    "Group %zu names tile %u at byte %zu, but the ICN-File holds %u tiles.", g, unsigned(group.back()),
                    at, tileCount));
        }
        mGroups.push_back(std::move(group));
    }
}

// ICON.ICN, a chunked file with 32-bit big-endian chunk lengths:
//   0   24-byte file header
//   24  "SSET", L1, 8-byte sub-header, then 128 bytes per tile (16 rows of 8
//       bytes, the high nibble the left pixel)
//   32 + L1  "RPAL", L2, sub-palettes of 16 palette indexes each
//   40 + L1 + L2  "RTBL", L3, one sub-palette number per tile
void IcnFile::readSections() {
    formats::ByteReader icn(mIcn, kLocation);
    uint32_t sset = 0, rpal = 0, rtbl = 0;
    if (!readChunkHeader(icn, 24, "SSET", sset)) throw icnError("No SSET-Section found!");
    if (32 + uint64_t(sset) > mIcn.size()) throw icnError("SSET-Section is bigger than ICN-File!");
    mSsetStart = 40;
    mSsetLength = sset >= 8 ? sset - 8 : 0;
    if (!readChunkHeader(icn, 32 + size_t(sset), "RPAL", rpal)) throw icnError("No RPAL-Section found!");
    mRpalStart = 40 + size_t(sset);
    if (mRpalStart + uint64_t(rpal) > mIcn.size()) throw icnError("RPAL-Section is bigger than ICN-File!");
    mRpalLength = rpal;
    if (!readChunkHeader(icn, mRpalStart + rpal, "RTBL", rtbl)) throw icnError("No RTBL-Section found!");
    mRtblStart = mRpalStart + rpal + 8;
    if (mRtblStart + uint64_t(rtbl) > mIcn.size()) throw icnError("RTBL-Section is bigger than ICN-File!");
    mRtblLength = rtbl;
    tileCount = static_cast<uint32_t>(mSsetLength / kTileBytes);
    if (mRtblLength < tileCount) throw icnError("RTBL-Section is too small!");
}

SurfacePtr IcnFile::getTileSurface(uint16_t tile) const {
    if (tile >= tileCount) return nullptr;
    formats::ByteReader icn(mIcn, kLocation);
    size_t subPalette = icn.peekUint8(mRtblStart + tile);
    if (subPalette >= mRpalLength / 16) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurface(0, 16, 16, 8, 0, 0, 0, 0));
    if (!surface) return nullptr;
    SDL_SetColors(surface.get(), const_cast<SDL_Color*>(mPalette.data()), 0, static_cast<int>(mPalette.size()));
    formats::ByteReader pixels = icn.sub(mSsetStart + kTileBytes * tile, kTileBytes);
    formats::ByteReader colours = icn.sub(mRpalStart + 16 * subPalette, 16);
    SDL_LockSurface(surface.get());
    auto* target = static_cast<uint8_t*>(surface->pixels);
    for (size_t y = 0; y < 16; ++y)
        for (size_t x = 0; x < 16; x += 2) {
            uint8_t both = pixels.readUint8();
            target[y * surface->pitch + x] = colours.peekUint8(both >> 4);
            target[y * surface->pitch + x + 1] = colours.peekUint8(both & 15);
        }
    SDL_UnlockSurface(surface.get());
    return surface;
}

std::vector<uint32_t> IcnFile::getTileGroup(size_t group) const {
    if (group >= mGroups.size()) return {};
    return std::vector<uint32_t>(mGroups[group].begin(), mGroups[group].end());
}
