/*
 * Places the session's pending object on the map. press either places at once through placeOne or,
 * when followsDrag holds for slabs and walls, starts a stroke that drag extends and release
 * applies as one stroke edit. Both paths append the cMirror twins for the mode mirrorMode gives at
 * that moment. hover records mHovered, from which outlines draws the twins.
 */
#include "ui/cPlaceTool.h"

#include "edit/cPlaceObjects.h"
#include "model/cStructure.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "render/placementOutlines.h"
#include "ui/extendStroke.h"

#include <algorithm>

cPlaceTool::cPlaceTool(cSession& session, std::function<void(const std::string&)> tell,
                       std::function<cMirrorMode()> mirrorMode)
    : cMapTool(session, std::move(tell)), mMirrorMode(std::move(mirrorMode)) {}

// Without a mode callback the tool never mirrors.
cMirrorMode cPlaceTool::mirrorMode() const { return mMirrorMode ? mMirrorMode() : cMirrorMode::Off; }

std::vector<cPlacement> cPlaceTool::withTwins(const std::vector<cPlacement>& placements) const {
    std::vector<cPlacement> all = placements;
    const cMirror mirror(session().document(), session().game().names());
    for (const cPlacement& placement : placements)
        for (const cPlacement& twin : mirror.twins(placement, mirrorMode()))
            all.push_back(twin);
    return all;
}

bool cPlaceTool::hover(const cMapToolInput& input) {
    const bool moved = input.cell != mHovered;
    mHovered = input.cell;
    // Only the twins' outlines are the tool's, so with mirroring off a move gives it nothing to
    // redraw.
    return moved && mirrorMode() != cMirrorMode::Off;
}

// The pointer's own outline is the renderer's; the twins' are the tool's.
std::vector<cMapOutline> cPlaceTool::outlines() const {
    const std::optional<cPlacement> placement = session().pendingPlacement(mHovered);
    if (mHovered == cObject::offMap || !placement)
        return {};
    const std::vector<cPlacement> twins =
        cMirror(session().document(), session().game().names()).twins(*placement, mirrorMode());
    return placementOutlines(session().document(), session().game().names(), twins);
}

bool cPlaceTool::followsDrag() const {
    const cObject* pending = session().pending();
    return pending && pending->isStructure() && (pending->isSlab() || pending->typeIndex == cStructure::wallType);
}

void cPlaceTool::press(const cMapToolInput& input) {
    if (followsDrag()) {
        // The stroke starts at the pressed cell; nothing is placed until release.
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
    // An empty refusal is taken to mean pendingPlacement has a value for this cell.
    session().apply(cPlaceObjects{withTwins({*session().pendingPlacement(cell)})});
    tell("");
}

void cPlaceTool::drag(const cMapToolInput& input) { extendStroke(mStroke, input.cell); }

// The edit asks the rule cell by cell as it places, so the stroke's cells
// that are refused are left out.
void cPlaceTool::release() {
    if (mStroke.empty())
        return;
    const std::vector<uint16_t> stroke = std::move(mStroke);
    // clear() puts the moved-from member back into a known empty state for the next press.
    mStroke.clear();
    cPlaceObjects paint;
    paint.stroke = true;
    // Cells with no pending placement are dropped, so a five-cell drag with one such cell gives
    // four placements before twins are added.
    for (const uint16_t cell : stroke)
        if (const std::optional<cPlacement> placement = session().pendingPlacement(cell))
            paint.objects.push_back(*placement);
    paint.objects = withTwins(paint.objects);
    // The first cell the rule accepts now is placed whatever the others do,
    // so the stroke places something exactly when one cell is accepted now.
    const bool placesAny = std::any_of(stroke.begin(), stroke.end(),
                                       [&](uint16_t cell) { return session().placementRefusal(cell).empty(); });
    if (!placesAny) {
        // With no cell accepted, the first cell's refusal is told; the fallback covers a refusal
        // with no text.
        const std::string refusal = session().placementRefusal(stroke.front());
        tell(refusal.empty() ? "Nothing could be placed along the drag." : refusal);
        return;
    }
    session().apply(paint);
    tell("");
}
