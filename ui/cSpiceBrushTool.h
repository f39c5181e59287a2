#pragma once

#include "edit/cEditMapList.h"
#include "ui/cMapTool.h"

#include <cstdint>
#include <vector>

// Paints one of the map's spice marks (spice field centres, spice blooms,
// special blooms) on every cell a click or drag crosses; with Ctrl held
// when the button goes down, the stroke erases them instead. A stroke is one
// step, applied when the button comes up, and the map is built again once.
// Until then the cell under the pointer and the cells of the stroke are
// outlined: white where a stroke paints, red where it erases.
class cSpiceBrushTool : public cMapTool {
public:
    cSpiceBrushTool(cSession& session, std::function<void(const std::string&)> tell, cEditMapList::List list);

    cEditMapList::List list() const { return mList; }

    void press(const cMapToolInput& input) override;
    void drag(const cMapToolInput& input) override;
    void release() override;
    bool followsDrag() const override { return true; }
    bool hover(const cMapToolInput& input) override;
    std::vector<cMapOutline> outlines() const override;
    bool cancel() override;

private:
    cEditMapList::List mList;
    cEditMapList::Change mChange = cEditMapList::Change::Add;
    // The cells of the stroke in progress, in the order the pointer met them.
    std::vector<uint16_t> mStroke;
    uint16_t mHovered = 0xFFFF;
    bool mErasingHover = false; // Ctrl held over the map without a stroke
};
