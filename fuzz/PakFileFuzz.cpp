/*
 * Parses fuzzed bytes as a PAK archive, then reads and opens each listed member.
 */
#include "formats/Exception.h"
#include "formats/PakFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        PakFile pak(std::vector<uint8_t>(data, data + size));
        for (const PakEntry& entry : pak.entries()) {
            // This inner catch means one member that cannot be read does not stop the others from
            // being tried.
            try {
                pak.readFile(entry.name);
                pak.openFile(entry.name);
            } catch (const formats::Exception&) {
            }
        }
    } catch (const formats::Exception&) {
    }
    return 0;
}
