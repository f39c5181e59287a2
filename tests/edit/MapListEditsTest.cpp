/*
 * Checks cMapListEdits on comma-separated lists of cell numbers. add appends only values not
 * already present as whole entries and reports whether it did. remove drops a matching entry with
 * its comma and keeps the others in order.
 */
#include "edit/cMapListEdits.h"

#include <gtest/gtest.h>

namespace {

TEST(MapListEdits, AddAppendsOnlyNewWholeEntries)
{
    struct Case {
        std::string list;
        uint16_t position;
        bool added;
        std::string after;
    };
    const Case cases[] = {
        {"", 56, true, "56"},
        {"1234", 56, true, "1234,56"},
        {"1234", 1234, false, "1234"},
        {"1234", 123, true, "1234,123"}, // digits inside another entry do not count
        {"5,1234,7", 1234, false, "5,1234,7"},
    };
    for (const Case& c : cases) {
        std::string list = c.list;
        EXPECT_EQ(cMapListEdits::add(list, c.position), c.added) << c.list;
        EXPECT_EQ(list, c.after) << c.list;
    }
}

TEST(MapListEdits, RemoveKeepsTheOtherEntriesInOrder)
{
    std::string list = "100,200,300";
    EXPECT_TRUE(cMapListEdits::remove(list, 100));
    EXPECT_EQ(list, "200,300");
    // Removing 20 matches nothing, because only whole entries count, so 200 stays.
    EXPECT_FALSE(cMapListEdits::remove(list, 20));
    EXPECT_EQ(list, "200,300");
    EXPECT_TRUE(cMapListEdits::remove(list, 300));
    EXPECT_EQ(list, "200");
    EXPECT_TRUE(cMapListEdits::remove(list, 200));
    EXPECT_EQ(list, "");
}

} // namespace
