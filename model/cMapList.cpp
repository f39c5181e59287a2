/*
 * Reads a list entry as atoi would and keeps its low 16 bits, and gathers the entries whose value
 * falls outside the map.
 */
#include "model/cMapList.h"

#include <climits>

namespace {

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

uint16_t cMapList::entryValue(std::string_view entry) {
    size_t i = 0;
    while (i < entry.size() && isCSpace(entry[i]))
        ++i;
    bool negative = false;
    if (i < entry.size() && (entry[i] == '+' || entry[i] == '-'))
        negative = entry[i++] == '-';
    // atoi is strtol cut to an int: out-of-range text saturates first.
    unsigned long long magnitude = 0;
    // The clamp follows strtol: LONG_MAX, or one more in magnitude for negative text.
    const unsigned long long limit = negative ? static_cast<unsigned long long>(LONG_MAX) + 1 : LONG_MAX;
    for (; i < entry.size() && entry[i] >= '0' && entry[i] <= '9'; ++i) {
        const unsigned digit = static_cast<unsigned>(entry[i] - '0');
        // Once a digit would pass the limit the magnitude stays at it, so longer text changes
        // nothing.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    // Negating in unsigned arithmetic keeps two's-complement low bits: "-1" gives 65535, past the
    // map.
    const unsigned long long value = negative ? 0ULL - magnitude : magnitude;
    return static_cast<uint16_t>(value & 0xFFFF);
}

std::vector<std::string> cMapList::outOfMapEntries(std::string_view text) {
    std::vector<std::string> entries;
    forEachEntry(text, [&](std::string_view entry) {
        // Values are tested after the 16-bit cut, so "65536" reads as cell 0 and is not listed.
        if (entryValue(entry) >= cells)
            entries.emplace_back(entry);
    });
    return entries;
}
