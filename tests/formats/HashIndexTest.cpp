#include "formats/HashIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<uint32_t> valuesOf(const HashIndex& index, uint64_t hash) {
    std::vector<uint32_t> values;
    index.forEach(hash, [&](uint32_t value) { values.push_back(value); });
    std::sort(values.begin(), values.end());
    return values;
}

// Hashes that share their low bits land in one run of slots: each must still
// give exactly its own values, across growth and after erasing.
TEST(HashIndexTest, KeepsTheValuesOfEachHashThroughGrowthAndErasing) {
    HashIndex index;
    EXPECT_TRUE(valuesOf(index, 7).empty());
    const uint64_t a = 0x100000000ull;
    const uint64_t b = 0x200000003ull; // folds to the same low bits as a: the same first slot
    for (uint32_t value = 0; value < 1000; ++value)
        index.insert(value % 2 ? a : b, value);
    index.insert(a, 5000);
    index.erase(a, 1);
    index.erase(a, 2); // not a's: nothing happens
    index.erase(99, 3);
    std::vector<uint32_t> expectedA = {5000};
    std::vector<uint32_t> expectedB;
    for (uint32_t value = 0; value < 1000; ++value)
        if (value % 2 && value != 1)
            expectedA.push_back(value);
        else if (value % 2 == 0)
            expectedB.push_back(value);
    std::sort(expectedA.begin(), expectedA.end());
    EXPECT_EQ(valuesOf(index, a), expectedA);
    EXPECT_EQ(valuesOf(index, b), expectedB);
    EXPECT_TRUE(valuesOf(index, 0).empty());

    HashIndex copy = index;
    copy.insert(a, 6000);
    copy.reserve(5000);
    EXPECT_EQ(valuesOf(index, a), expectedA);
    expectedA.push_back(6000);
    EXPECT_EQ(valuesOf(copy, a), expectedA);
}

} // namespace
