#include "io/cScenarioText.h"

#include <gtest/gtest.h>

namespace {

// Lines are found by id whatever order they were recorded in; a second
// record of an id replaces the first.
TEST(cScenarioTextTest, FindsTheLineOfEachIdRecorded) {
    cScenarioText text{IniText()};
    for (const auto& [id, line] : {std::pair<cObjectId, size_t>{5, 50}, {9, 90}, {2, 20}, {7, 70}, {2, 21}})
        text.addObject(id, {"ID" + std::to_string(line), line, {}});
    for (const auto& [id, line] : {std::pair<cObjectId, size_t>{2, 21}, {5, 50}, {7, 70}, {9, 90}}) {
        ASSERT_NE(text.lineOf(id), nullptr) << id;
        EXPECT_EQ(text.lineOf(id)->line, line) << id;
    }
    for (cObjectId missing : {0u, 1u, 6u, 10u})
        EXPECT_EQ(text.lineOf(missing), nullptr) << missing;
    EXPECT_EQ(text.objects().size(), 4u);
}

} // namespace
