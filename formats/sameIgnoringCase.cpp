#include "formats/sameIgnoringCase.h"

#include <algorithm>

// Lengths must match first; then bytes are compared through asciiLower, so non-ASCII bytes must be
// identical.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}
