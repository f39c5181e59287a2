#pragma once

#include "edit/cPasteObjects.h"
#include "edit/cPlacementGroup.h"
#include "ui/cMapTool.h"

#include <functional>

// Shows a group of objects under the pointer (its top-left corner on the
// hovered cell), outlined red where the game refuses an object; a click
// makes the group there as one step and selects it, then hands the map
// back. A refused click makes nothing and says why; Escape gives up.
class cPasteTool : public cMapTool {
public:
    cPasteTool(cSession& session, std::function<void(const std::string&)> tell, cPlacementGroup group,
               cPasteObjects::Verb verb, std::function<void()> finished);

    void press(const cMapToolInput& input) override;
    bool hover(const cMapToolInput& input) override;
    std::vector<cMapOutline> outlines() const override;
    bool cancel() override;

private:
    cPlacementGroup mGroup;
    cPasteObjects::Verb mVerb;
    std::function<void()> mFinished;
    uint16_t mHovered = 0xFFFF;
};
