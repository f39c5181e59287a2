/*
 * Feeds fuzzed bytes to PalFile through a string stream and asks for the palette, ignoring format
 * exceptions.
 */
#include "formats/Exception.h"
#include "formats/PalFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    try {
        PalFile(stream).getPalette();
    } catch (const formats::Exception&) {
    }
    return 0;
}
