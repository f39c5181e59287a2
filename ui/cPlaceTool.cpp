#include "ui/cPlaceTool.h"

#include "edit/cPlaceObjects.h"
#include "model/cStructure.h"
#include "session/cSession.h"
#include "ui/extendStroke.h"

#include <algorithm>

bool cPlaceTool::followsDrag() const {
    const cObject* pending = session().pending();
    return pending && pending->isStructure() && (pending->isSlab() || pending->typeIndex == cStructure::wallType);
}

void cPlaceTool::press(const cMapToolInput& input) {
    if (followsDrag()) {
        mStroke.assign(1, input.cell);
        return;
    }
    placeOne(input.cell);
}

void cPlaceTool::placeOne(uint16_t cell) {
    const std::string refusal = session().placementRefusal(cell);
    if (!refusal.empty()) {
        tell(refusal);
        return;
    }
    session().apply(cPlaceObjects{{*session().pendingPlacement(cell)}});
    tell("");
}

void cPlaceTool::drag(const cMapToolInput& input) { extendStroke(mStroke, input.cell); }

// The edit asks the rule cell by cell as it places, so the stroke's cells
// that are refused are left out.
void cPlaceTool::release() {
    if (mStroke.empty())
        return;
    const std::vector<uint16_t> stroke = std::move(mStroke);
    mStroke.clear();
    cPlaceObjects paint;
    paint.stroke = true;
    for (const uint16_t cell : stroke)
        if (const std::optional<cPlacement> placement = session().pendingPlacement(cell))
            paint.objects.push_back(*placement);
    // The first cell the rule accepts now is placed whatever the others do,
    // so the stroke places something exactly when one cell is accepted now.
    const bool placesAny = std::any_of(stroke.begin(), stroke.end(),
                                       [&](uint16_t cell) { return session().placementRefusal(cell).empty(); });
    if (!placesAny) {
        const std::string refusal = session().placementRefusal(stroke.front());
        tell(refusal.empty() ? "Nothing could be placed along the drag." : refusal);
        return;
    }
    session().apply(paint);
    tell("");
}
