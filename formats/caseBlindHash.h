#pragma once

#include <cstdint>
#include <string_view>

// A hash of the name with its ASCII letters lowercased (FNV-1a), mixed with
// `seed`: names the game takes as equal (sameIgnoringCase) hash alike, so
// that a text's names are indexed without a lowercased copy of each.
uint64_t caseBlindHash(std::string_view name, uint64_t seed = 0);
