#include "formats/PalFile.h"

#include "formats/ByteReader.h"

#include <iterator>

// Layout: 256 entries of red, green, blue, one byte each, 0 to 63.
PalFile::PalFile(std::istream& stream) {
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    formats::ByteReader reader(bytes, "PalFile");
    for (auto& colour : colours)
        for (uint8_t& component : colour) {
            uint8_t value = reader.eof() ? 0xFF : reader.readUint8();
            component = static_cast<uint8_t>(value * 4);
        }
}

formats::Palette PalFile::getPalette() const {
    formats::Palette palette;
    for (const auto& colour : colours) palette.push_back(SDL_Color{colour[0], colour[1], colour[2], 0});
    return palette;
}
