#pragma once

#include "ui/cMapTool.h"

#include <cstdint>
#include <vector>

// Places the session's waiting object with a click. For walls and concrete
// slabs a drag paints: every cell the pointer crosses takes one, all as a
// single step. A refusal of the game's placement rule is told, not placed.
class cPlaceTool : public cMapTool {
public:
    using cMapTool::cMapTool;

    void press(const cMapToolInput& input) override;
    void drag(const cMapToolInput& input) override;
    void release() override;
    bool followsDrag() const override;

private:
    void placeOne(uint16_t cell);

    // The cells of the drag in progress, in the order the pointer met them.
    std::vector<uint16_t> mStroke;
};
