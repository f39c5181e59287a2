/*
 * Parses fuzzed bytes as an IniFile, then reads, overwrites and adds keys in every section, adds a
 * new section, and renders the text.
 */
#include "formats/IniFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IniFile ini(std::vector<uint8_t>(data, data + size));
    for (const std::string& section : ini.sectionNames()) {
        for (IniKey* cursor = ini.firstKey(section); cursor;) {
            std::string key = IniFile::takeKeyName(cursor);
            ini.readInt(section, key, 0);
            ini.writeString(section, key, "changed value");
        }
        ini.writeInt(section, "Added", -5);
    }
    ini.writeString("NEW", "Key", "v");
    ini.text();
    return 0;
}
