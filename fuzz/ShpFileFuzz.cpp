/*
 * Runs arbitrary bytes through the SHP reader with a 256-entry palette: each of at most the first
 * 64 frames is checked, then decoded and turned into a surface. Each stage catches
 * formats::Exception, so one bad frame does not skip the others.
 */
#include "formats/Exception.h"
#include "formats/ShpFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    try {
        ShpFile shp(stream, formats::Palette(256));
        // The cap of 64 bounds the work per input whatever frame count the header claims.
        for (uint16_t i = 0; i < shp.frameCount() && i < 64; ++i) {
            try {
                shp.checkFrame(i);
            } catch (const formats::Exception&) {
            }
            try {
                std::vector<uint8_t> pixels;
                uint8_t width, height;
                shp.decodeFrame(i, pixels, width, height);
                shp.createSurface(height, pixels, width);
            } catch (const formats::Exception&) {
            }
        }
    } catch (const formats::Exception&) {
    }
    return 0;
}
