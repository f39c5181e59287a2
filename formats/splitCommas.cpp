#include "formats/splitCommas.h"

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> fields;
    if (text.empty())
        return fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}
