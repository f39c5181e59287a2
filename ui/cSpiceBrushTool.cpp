/*
 * Collects the cells of a brush stroke between press and release and applies them to one map list
 * as a single cEditMapList step. Whether Ctrl is held at press time fixes whether the stroke adds
 * or removes. Between strokes, hover tracks the pointer's cell for outlines.
 */
#include "ui/cSpiceBrushTool.h"

#include "session/cSession.h"
#include "ui/extendStroke.h"

cSpiceBrushTool::cSpiceBrushTool(cSession& session, std::function<void(const std::string&)> tell,
                                 cEditMapList::List list)
    : cMapTool(session, std::move(tell)), mList(list) {
    this->tell("Click or drag to paint; hold Ctrl as you press to erase.");
}

void cSpiceBrushTool::press(const cMapToolInput& input) {
    mChange = input.control ? cEditMapList::Change::Remove : cEditMapList::Change::Add;
    mStroke.assign(1, input.cell);
}

void cSpiceBrushTool::drag(const cMapToolInput& input) { extendStroke(mStroke, input.cell); }

bool cSpiceBrushTool::hover(const cMapToolInput& input) {
    // True only when the cell or the Ctrl state changed, so a redraw is needed only then.
    const bool changed = input.cell != mHovered || input.control != mErasingHover;
    mHovered = input.cell;
    mErasingHover = input.control;
    return changed;
}

std::vector<cMapOutline> cSpiceBrushTool::outlines() const {
    std::vector<cMapOutline> shown;
    if (mStroke.empty()) {
        // Before the first hover mHovered keeps its initial value, and nothing is outlined.
        if (mHovered != 0xFFFF)
            shown.push_back({mHovered, 1, 1, mErasingHover});
        return shown;
    }
    const bool erasing = mChange == cEditMapList::Change::Remove;
    shown.reserve(mStroke.size());
    for (const uint16_t cell : mStroke)
        shown.push_back({cell, 1, 1, erasing});
    return shown;
}

bool cSpiceBrushTool::cancel() {
    if (mStroke.empty())
        return false;
    mStroke.clear();
    tell("The stroke was given up.");
    return true;
}

void cSpiceBrushTool::release() {
    if (mStroke.empty())
        return;
    // The stroke is moved into the step and then cleared for reuse; a stroke that changes nothing
    // adds no step.
    const cEditMapList stroke{mList, mChange, std::move(mStroke)};
    mStroke.clear();
    if (!stroke.changes(session().document())) {
        tell(mChange == cEditMapList::Change::Add ? "The mark is already there." : "There is no such mark to erase.");
        return;
    }
    session().apply(stroke);
    tell("");
}
