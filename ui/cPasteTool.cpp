/*
 * Lets the user drop a copied group onto the map. Each click asks whether the group fits at the
 * clicked cell, applies the paste, selects what it made and calls mFinished to hand the map back.
 * Hover only records the cell, and outlines draws the group placed there.
 */
#include "ui/cPasteTool.h"

#include "edit/objectIdsWhere.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "render/placementOutlines.h"

cPasteTool::cPasteTool(cSession& session, std::function<void(const std::string&)> tell, cPlacementGroup group,
                       cPasteObjects::Verb verb, std::function<void()> finished)
    : cMapTool(session, std::move(tell)), mGroup(std::move(group)), mVerb(verb), mFinished(std::move(finished)) {}

void cPasteTool::press(const cMapToolInput& input) {
    mHovered = input.cell;
    const cPasteObjects paste{mGroup.at(input.cell), mVerb};
    const std::string refusal = paste.refusal(session().document(), session().game().names());
    if (!refusal.empty()) {
        tell("Cannot paste there: " + refusal);
        return;
    }
    // The select below finds the pasted objects as those whose id is above this one, so it must be
    // read before the paste is applied.
    const cObjectId newest = newestObjectId(session().document());
    session().apply(paste);
    session().select(objectIdsWhere(session().document(), [&](const cObject& object) { return object.id > newest; }));
    mFinished();
}

bool cPasteTool::hover(const cMapToolInput& input) {
    // Reports whether the pointer reached a new cell.
    const bool moved = input.cell != mHovered;
    mHovered = input.cell;
    return moved;
}

std::vector<cMapOutline> cPasteTool::outlines() const {
    if (mHovered == cObject::offMap)
        return {};
    return placementOutlines(session().document(), session().game().names(), mGroup.at(mHovered));
}

bool cPasteTool::cancel() {
    // The message is cleared before handing back.
    tell("");
    mFinished();
    return true;
}
