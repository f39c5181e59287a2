/*
 * Checks a number's text against the union of the signed and unsigned 16-bit ranges, -32768 to
 * 65535.
 */
#include "formats/sixteenBitProblem.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr long long kLowest = -32768;
constexpr long long kHighest = 65535;

} // namespace

std::string sixteenBitProblem(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start)
        return "\"" + text + "\" is not a number";
    if (value < kLowest || value > kHighest)
        return std::string(start, static_cast<const char*>(end)) + " does not fit 16 bits (the low 16 bits are " +
               std::to_string(static_cast<uint16_t>(value)) + ")";
    return "";
}
