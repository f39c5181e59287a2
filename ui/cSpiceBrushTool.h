#pragma once

#include "edit/cEditMapList.h"
#include "ui/cMapTool.h"

#include <cstdint>
#include <vector>

// Paints one of the map's spice marks (spice field centres, spice blooms,
// special blooms) on every cell a click or drag crosses; with Ctrl held
// when the button goes down, the stroke erases them instead. A stroke is one
// step, applied when the button comes up, and the map is built again once.
class cSpiceBrushTool : public cMapTool {
public:
    cSpiceBrushTool(cSession& session, std::function<void(const std::string&)> tell, cEditMapList::List list);

    cEditMapList::List list() const { return mList; }

    void press(const cMapToolInput& input) override;
    void drag(const cMapToolInput& input) override;
    void release() override;
    bool followsDrag() const override { return true; }

private:
    cEditMapList::List mList;
    cEditMapList::Change mChange = cEditMapList::Change::Add;
    // The cells of the stroke in progress, in the order the pointer met them.
    std::vector<uint16_t> mStroke;
};
