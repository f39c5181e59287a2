/*
 * Splits text at commas into a caller's vector, reusing its strings and leaving their surrounding
 * spaces in place.
 */
#include "formats/splitCommas.h"

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> fields;
    splitCommasInto(text, fields);
    return fields;
}

void splitCommasInto(std::string_view text, std::vector<std::string>& fields) {
    size_t count = 0;
    if (!text.empty())
        for (size_t start = 0;; ++count) {
            const size_t comma = text.find(',', start);
            if (fields.size() <= count)
                fields.emplace_back();
            // For the last field, npos is passed as the length, which takes the rest of the text.
            fields[count].assign(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
            if (comma == std::string_view::npos) {
                ++count;
                break;
            }
            start = comma + 1;
        }
    // Drops strings left over from an earlier, longer split; for example, "a,,b" leaves three
    // fields, the middle one empty.
    fields.resize(count);
}
