/*
 * Turns a press, drag and release on the map into one of three gestures: none, a rubber band
 * started on an empty cell, or a move started on an object. press picks the gesture and may change
 * the selection at once. drag only updates mTo. release acts on the gesture set at press. outlines
 * reads the same mFrom, mTo and gesture while the button is down.
 */
#include "ui/cSelectTool.h"

#include "edit/cMoveObjects.h"
#include "edit/cPlacementGroup.h"
#include "edit/objectIdsWhere.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "render/placementOutlines.h"

#include <algorithm>

void cSelectTool::press(const cMapToolInput& input) {
    mGesture = Gesture::None;
    mFrom = mTo = input.cell;
    const std::vector<cObject*> objects = session().document().objectsAt(input.cell);
    if (objects.empty()) {
        // Without Shift the old selection is cleared as soon as the band starts; with Shift the
        // band adds to it.
        mGesture = Gesture::Band;
        mAdding = input.shift;
        if (!input.shift)
            session().select({});
        return;
    }
    const std::vector<cObjectId>& selection = session().selection();
    // A plain press on any member of a selection of two or more keeps that selection, so the drag
    // moves all of it; otherwise the press picks first.
    const bool onSelected = selection.size() > 1 && std::any_of(objects.begin(), objects.end(), [&](const cObject* o) {
                                return std::find(selection.begin(), selection.end(), o->id) != selection.end();
                            });
    if (!onSelected || input.shift)
        pick(input);
    // A Shift press only toggles and starts no gesture, so its drag changes nothing.
    if (!input.shift)
        mGesture = Gesture::Move;
}

void cSelectTool::pick(const cMapToolInput& input) {
    const std::vector<cObject*> objects = session().document().objectsAt(input.cell);
    std::vector<cObjectId> selection = session().selection();
    if (input.shift) {
        const cObjectId top = objects.front()->id;
        const auto found = std::find(selection.begin(), selection.end(), top);
        if (found != selection.end())
            selection.erase(found);
        else
            selection.push_back(top);
        session().select(selection);
        return;
    }
    size_t next = 0;
    // When the one selected object lies on this cell, the next object there is chosen, wrapping
    // around. Example: three objects with index 2 selected give index 0; any other selection also
    // gives index 0.
    if (selection.size() == 1)
        for (size_t k = 0; k < objects.size(); ++k)
            if (objects[k]->id == selection.front())
                next = (k + 1) % objects.size();
    session().select({objects[next]->id});
}

void cSelectTool::drag(const cMapToolInput& input) {
    if (input.cell != cObject::offMap)
        mTo = input.cell;
}

void cSelectTool::release() {
    // The gesture is cleared before acting, so its outlines vanish even when the move is refused.
    const Gesture gesture = mGesture;
    mGesture = Gesture::None;
    if (gesture == Gesture::Band)
        selectBand();
    else if (gesture == Gesture::Move)
        moveSelection();
}

bool cSelectTool::cancel() {
    // Escape first drops a gesture, then clears the selection; false means there was nothing to
    // give up.
    if (mGesture != Gesture::None) {
        mGesture = Gesture::None;
        return true;
    }
    if (session().selection().empty())
        return false;
    session().select({});
    return true;
}

// Cells are numbered row by row, as row * side + column. Example: with a side of 10, going from
// cell 23 to cell 47 is 4 columns and 2 rows.
int cSelectTool::columnsMoved() const { return mTo % cMapGrid::side - mFrom % cMapGrid::side; }
int cSelectTool::rowsMoved() const { return mTo / cMapGrid::side - mFrom / cMapGrid::side; }

void cSelectTool::selectBand() {
    const int left = std::min(mFrom % cMapGrid::side, mTo % cMapGrid::side);
    const int right = std::max(mFrom % cMapGrid::side, mTo % cMapGrid::side);
    const int top = std::min(mFrom / cMapGrid::side, mTo / cMapGrid::side);
    const int bottom = std::max(mFrom / cMapGrid::side, mTo / cMapGrid::side);
    std::vector<cObjectId> chosen = mAdding ? session().selection() : std::vector<cObjectId>{};
    for (const cObjectId id : objectIdsWhere(session().document(), [&](const cObject& object) {
             const int column = object.position % cMapGrid::side;
             const int row = object.position / cMapGrid::side;
             return column >= left && column <= right && row >= top && row <= bottom;
         }))
        if (std::find(chosen.begin(), chosen.end(), id) == chosen.end())
            chosen.push_back(id);
    session().select(std::move(chosen));
}

void cSelectTool::moveSelection() {
    const cMoveObjects move{session().selection(), columnsMoved(), rowsMoved()};
    // A click on an object without a drag gets here with a zero offset and makes no step.
    if (move.ids.empty() || (move.columns == 0 && move.rows == 0))
        return;
    const std::string refusal = move.refusal(session().document(), session().game().names());
    if (!refusal.empty()) {
        tell("Cannot move there: " + refusal);
        return;
    }
    session().apply(move);
}

std::vector<cMapOutline> cSelectTool::outlines() const {
    if (mGesture == Gesture::Band) {
        const int left = std::min(mFrom % cMapGrid::side, mTo % cMapGrid::side);
        const int top = std::min(mFrom / cMapGrid::side, mTo / cMapGrid::side);
        // The band spans |columns|+1 by |rows|+1 cells from its top-left cell, with both ends
        // included.
        return {{static_cast<uint16_t>(top * cMapGrid::side + left),
                 std::abs(columnsMoved()) + 1, std::abs(rowsMoved()) + 1, false}};
    }
    if (mGesture != Gesture::Move || (columnsMoved() == 0 && rowsMoved() == 0))
        return {};
    const cScenario& document = session().document();
    const cMoveObjects move{session().selection(), columnsMoved(), rowsMoved()};
    std::vector<cPlacement> landing;
    // Objects no longer found are skipped.
    for (const cObjectId id : move.ids)
        if (const cObject* object = document.findObject(id)) {
            cPlacement placement = cPlacementGroup::placementOf(*object);
            placement.position = move.destination(*object);
            landing.push_back(placement);
        }
    return placementOutlines(document, session().game().names(), landing, move.ids);
}
