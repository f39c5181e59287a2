#include "formats/Exception.h"
#include "formats/IcnFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The first two bytes give the length of the MAP file that follows; the rest is the ICN file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t mapSize = std::min<size_t>(data[0] | (data[1] << 8), size - 2);
    std::vector<uint8_t> map(data + 2, data + 2 + mapSize);
    std::vector<uint8_t> icn(data + 2 + mapSize, data + size);
    try {
        IcnFile file(icn, map, formats::Palette(256));
        for (uint32_t t = 0; t < file.tileCount && t < 256; ++t) file.getTileSurface(static_cast<uint16_t>(t));
        for (size_t g = 0; g <= file.groupCount(); ++g) file.getTileGroup(g);
    } catch (const formats::Exception&) {
    }
    return 0;
}
