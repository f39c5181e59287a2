#pragma once

#include "edit/cMirror.h"
#include "ui/cMapTool.h"

#include <cstdint>
#include <functional>
#include <vector>

// Places the session's waiting object with a click. For walls and concrete
// slabs a drag paints: every cell the pointer crosses takes one, all as a
// single step. A refusal of the game's placement rule is told, not placed.
// In a mirror mode each click or stroke also places the mirrored twins (in
// the same step), outlined beside the pointer's own outline; a twin the rule
// refuses is left out.
class cPlaceTool : public cMapTool {
public:
    // `mirrorMode` tells the mode chosen at the time of each click.
    cPlaceTool(cSession& session, std::function<void(const std::string&)> tell,
               std::function<cMirrorMode()> mirrorMode = {});

    void press(const cMapToolInput& input) override;
    void drag(const cMapToolInput& input) override;
    void release() override;
    bool followsDrag() const override;
    bool hover(const cMapToolInput& input) override;
    std::vector<cMapOutline> outlines() const override;

private:
    void placeOne(uint16_t cell);
    cMirrorMode mirrorMode() const;
    // The placements with their twins after them.
    std::vector<cPlacement> withTwins(const std::vector<cPlacement>& placements) const;

    // The cells of the drag in progress, in the order the pointer met them.
    std::vector<uint16_t> mStroke;
    std::function<cMirrorMode()> mMirrorMode;
    uint16_t mHovered = 0xFFFF;
};
