#pragma once

#include "formats/PalFile.h"
#include "formats/SurfacePtr.h"

#include <cstdint>
#include <vector>

// The terrain tile set (ICON.ICN, 16 x 16 tiles in 4 bits per pixel, each
// with its own 16-colour sub-palette) and its tile index (ICON.MAP, groups of
// tile numbers).
class IcnFile {
public:
    static constexpr const char* mapLocation = "MapFile";

    // Checks and indexes both files; throws formats::Exception (location
    // "IcnFile" or, for the index, "MapFile") when either is malformed or a
    // group names a tile the set lacks. Keeps the ICN bytes, copies the groups.
    IcnFile(std::vector<uint8_t> icn, const std::vector<uint8_t>& map, formats::Palette palette);

    // Tile t as a 16 x 16 8-bit surface in the palette, or null when t or its
    // sub-palette is out of range or SDL cannot make the surface.
    SurfacePtr getTileSurface(uint16_t tile) const;
    // The tile numbers of group g in file order; empty when there is no group g.
    std::vector<uint32_t> getTileGroup(size_t group) const;

    uint32_t tileCount = 0;
    size_t groupCount() const { return mGroups.size(); }

private:
    void readGroups(const std::vector<uint8_t>& map);
    void readSections();

    formats::Palette mPalette;
    std::vector<uint8_t> mIcn;
    std::vector<std::vector<uint16_t>> mGroups;
    size_t mSsetStart = 0, mSsetLength = 0;
    size_t mRpalStart = 0, mRpalLength = 0;
    size_t mRtblStart = 0, mRtblLength = 0;
};
