#include "formats/PalFile.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"

#include <iterator>

namespace {
constexpr size_t kFileSize = 3 * 256;
}

// Layout: 256 entries of red, green, blue, one byte each, 0 to 63. A shorter
// file is refused: its missing colours would draw as garbage.
PalFile::PalFile(std::istream& stream) {
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() < kFileSize)
        throw formats::Exception("PalFile", formats::formatMessage(
            "The palette holds %zu bytes; 256 colours need %zu.", bytes.size(), kFileSize));
    formats::ByteReader reader(bytes, "PalFile");
    for (auto& colour : colours)
        for (uint8_t& component : colour) component = static_cast<uint8_t>(reader.readUint8() * 4);
}
formats::Palette PalFile::getPalette() const {
    formats::Palette palette;
    for (const auto& colour : colours) palette.push_back(SDL_Color{colour[0], colour[1], colour[2], 0});
    return palette;
}
