/*
 * Parses the bytes in both dialects. The run aborts when the sections' key counts do not add up to
 * the key list, or when a name or value is longer than its limit.
 */
#include "formats/IniGameText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (eIniDialect dialect : {eIniDialect::game10, eIniDialect::noComments}) {
        const IniGameText ini(std::vector<uint8_t>(data, data + size), dialect);
        size_t keys = 0;
        for (const IniGameText::Section& section : ini.sections())
            keys += section.keyCount;
        if (keys != ini.keys().size())
            std::abort();
        for (const IniGameText::Key& key : ini.keys())
            if (key.name.size() > IniGameText::keyLimit || key.value.size() > IniGameText::lineLimit)
                std::abort();
        // findKey takes a section index, so it runs only when at least one section exists, and it
        // uses the last one.
        if (!ini.sections().empty())
            ini.findKey(ini.sections().size() - 1, "ID001");
        ini.findSection("UNITS");
    }
    return 0;
}
