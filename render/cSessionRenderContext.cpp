/*
 * Answers the renderers from an editor session. Graphics and tables come from its game's
 * resources, and scenario values come from the shown document. The view size and the pending
 * object come from the session itself. Every call reads the session again, and nothing is cached
 * here.
 */
#include "render/cSessionRenderContext.h"

#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"

namespace {

constexpr uint16_t kNoShape = 0xFFFF;

} // namespace

SDL_Surface* cSessionRenderContext::tile(uint16_t tile) { return mSession.game().resources().getTile(tile); }

SDL_Surface* cSessionRenderContext::shape(uint16_t shape, bool mirrored) {
    // A mirrored shape is asked for as variant 1, any other as variant 0.
    return mSession.game().resources().getShape(shape, mirrored ? 1 : 0);
}

uint16_t cSessionRenderContext::units2FirstShape() {
    // When the resources give no first shape for the file, the result is 0xFFFF.
    return mSession.game().resources().firstShapeOf("UNITS2.SHP").value_or(kNoShape);
}

const cGameExe& cSessionRenderContext::exe() { return mSession.game().exe(); }

const std::vector<SDL_Color>& cSessionRenderContext::gamePalette() { return mSession.game().gamePalette(); }

// This is the address of a reference, so it is never null here, although the interface allows
// null.
cMapGrid* cSessionRenderContext::grid() { return &mSession.shownDocument().grid(); }

uint16_t cSessionRenderContext::mapScale() { return uint16_t(mSession.shownDocument().mapScale); }

uint16_t cSessionRenderContext::tacticalPos() { return uint16_t(mSession.shownDocument().tacticalPos); }


uint16_t cSessionRenderContext::cursorPos() { return uint16_t(mSession.shownDocument().cursorPos); }

int cSessionRenderContext::viewColumns() { return mSession.viewColumns; }

int cSessionRenderContext::viewRows() { return mSession.viewRows; }

cObject* cSessionRenderContext::placeObject() { return mSession.pending(); }

// Placement is allowed exactly when the session returns an empty refusal for the cell.
bool cSessionRenderContext::placementAllowed(uint16_t position) { return mSession.placementRefusal(position).empty(); }

std::vector<const cObject*> cSessionRenderContext::selectedObjects() {
    std::vector<const cObject*> objects;
    // While previewing, nothing counts as selected, so no selection marks or outlines are drawn.
    if (mSession.preview())
        return objects;
    // Ids are looked up in document(), not shownDocument(), and an id with no object is skipped.
    for (const cObjectId id : mSession.selection())
        if (const cObject* object = mSession.document().findObject(id))
            objects.push_back(object);
    return objects;
}
