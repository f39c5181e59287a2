#include "ui/cSpiceBrushTool.h"

#include "session/cSession.h"

#include "fixtures/GameState.h"

#include <gtest/gtest.h>

namespace {

// Each outline as "cell" or "cell!" for a red one.
std::vector<std::string> shown(const cMapTool& tool) {
    std::vector<std::string> cells;
    for (const cMapOutline& outline : tool.outlines())
        cells.push_back(std::to_string(outline.position) + (outline.refused ? "!" : ""));
    return cells;
}

} // namespace

// The brush outlines the cell under the pointer, then the stroke as it grows
// (red when it erases); the stroke's outlines go with its release or Escape.
TEST(SpiceBrushTool, OutlinesTheCellUnderThePointerAndTheStroke) {
    fixtures::GameState game;
    cSpiceBrushTool brush(game.session(), nullptr, cEditMapList::List::Bloom);
    using Cells = std::vector<std::string>;

    EXPECT_TRUE(brush.hover({1000, false, false}));
    EXPECT_FALSE(brush.hover({1000, false, false})) << "nothing changed: no repaint";
    EXPECT_EQ(shown(brush), Cells{"1000"});
    EXPECT_TRUE(brush.hover({1000, false, true}));
    EXPECT_EQ(shown(brush), Cells{"1000!"}) << "Ctrl held: the brush would erase";

    brush.press({1000, false, false});
    brush.drag({1003, false, false});
    EXPECT_EQ(shown(brush), (Cells{"1000", "1001", "1002", "1003"}));
    brush.release();
    EXPECT_EQ(game.session().history().undoCount(), 1u);
    brush.hover({0xFFFF, false, false});
    EXPECT_TRUE(shown(brush).empty()) << "off the map nothing is outlined";

    brush.press({1001, false, true});
    brush.drag({1002, false, true});
    EXPECT_EQ(shown(brush), (Cells{"1001!", "1002!"}));
    EXPECT_TRUE(brush.cancel());
    EXPECT_FALSE(brush.cancel()) << "nothing left to give up";
    brush.release();
    EXPECT_EQ(game.session().history().undoCount(), 1u) << "a stroke given up changes nothing";
}
