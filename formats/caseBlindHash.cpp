/*
 * Hashes a name with FNV-1a over its lowercased bytes, with the seed folded into the start value.
 */
#include "formats/caseBlindHash.h"

#include "formats/sameIgnoringCase.h"

uint64_t caseBlindHash(std::string_view name, uint64_t seed) {
    uint64_t hash = 14695981039346656037ull ^ seed;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(asciiLower(c));
        hash *= 1099511628211ull;
    }
    return hash;
}
