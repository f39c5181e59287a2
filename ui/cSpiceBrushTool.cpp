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

void cSpiceBrushTool::release() {
    if (mStroke.empty())
        return;
    const cEditMapList stroke{mList, mChange, std::move(mStroke)};
    mStroke.clear();
    if (!stroke.changes(session().document())) {
        tell(mChange == cEditMapList::Change::Add ? "The mark is already there." : "There is no such mark to erase.");
        return;
    }
    session().apply(stroke);
    tell("");
}
