// Writes the editor's own window icon (ui/halvexIcon.h) as a PNG for the desktop menus,
// each pixel enlarged to a square of SCALE x SCALE pixels:
//   halvex-icon-png SCALE FILE
#include "render/writePng.h"
#include "ui/halvexIcon.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Palette entries hold 0xRRGGBB values, and indexOf maps each pixel character to its palette
// index.
struct XpmPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> palette;
    std::map<char, uint8_t> indexOf;
};

// Checks the picture's first strings: a "W H COLOURS 1" header, then one colour line for each
// colour, then exactly height rows.
XpmPicture readHeader() {
    XpmPicture picture;
    int colours = 0, charsPerPixel = 0;
    std::istringstream header(halvexIcon[0]);
    // Only one character per pixel is accepted, and 1 to 256 colours, since each index is one
    // byte.
    if (!(header >> picture.width >> picture.height >> colours >> charsPerPixel) || charsPerPixel != 1 ||
        colours < 1 || colours > 256)
        throw std::runtime_error("the icon's header is not \"W H COLOURS 1\"");
    for (int i = 0; i < colours; ++i) {
        const std::string line = halvexIcon[1 + i];
        const std::string::size_type hash = line.find(" c #");
        // The character must sit at index 1 before " c #", followed by exactly six hex digits, so
        // each line is 11 characters long.
        if (hash != 1 || line.size() != hash + 10)
            throw std::runtime_error("the icon's colour line \"" + line + "\" is not \"X c #RRGGBB\"");
        picture.indexOf[line[0]] = uint8_t(i);
        picture.palette.push_back(uint32_t(std::stoul(line.substr(hash + 4), nullptr, 16)));
    }
    // Counts the strings of the array, which must be 1 header plus the colour lines plus the rows.
    const size_t lines = sizeof(halvexIcon) / sizeof(halvexIcon[0]);
    if (lines != size_t(1 + colours + picture.height))
        throw std::runtime_error("the icon has " + std::to_string(lines - 1 - colours) + " rows, not " +
                                 std::to_string(picture.height));
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, so such a scale is refused. Exit code 2 means
    // wrong usage and 1 means any error below.
    if (argc != 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: halvex-icon-png SCALE FILE\n");
        return 2;
    }
    try {
        const int scale = std::atoi(argv[1]);
        const XpmPicture icon = readHeader();
        // Pixel rows begin after the header line and the colour lines.
        const int firstRow = 1 + int(icon.palette.size());
        writePalettePng(icon.width * scale, icon.height * scale, icon.palette,
                        [&](int y, uint8_t* indexes) {
                            // Each source row is repeated scale times; for example, with scale 4,
                            // output row 9 reads source row 2.
                            const std::string row = halvexIcon[firstRow + y / scale];
                            if (int(row.size()) != icon.width)
                                throw std::runtime_error("icon row \"" + row + "\" is not " +
                                                         std::to_string(icon.width) + " pixels wide");
                            for (int x = 0; x < icon.width * scale; ++x) {
                                // Columns are enlarged the same way, with output column x reading
                                // source column x / scale.
                                const auto found = icon.indexOf.find(row[size_t(x / scale)]);
                                if (found == icon.indexOf.end())
                                    throw std::runtime_error("icon row \"" + row + "\" uses an unknown colour");
                                indexes[x] = found->second;
                            }
                        },
                        argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "halvex-icon-png: %s\n", e.what());
        return 1;
    }
    return 0;
}
