/*
 * Keeps the scenario's states as a row of points with a cursor mAt and one step name between each
 * pair of neighbours. record cuts off the redo tail and then appends, while undo and redo only
 * move the cursor. The saved mark is an index into the same row, so every cut or drop has to move
 * it or clear it.
 */
#include "edit/cEditHistory.h"

void cEditHistory::reset(Point start) {
    mPoints.clear();
    mNames.clear();
    mPoints.push_back(std::move(start));
    mAt = 0;
    mSaved = 0;
}

void cEditHistory::absorb(cScenarioState state) { mPoints[mAt].state = std::move(state); }

bool cEditHistory::record(const std::string& what, Point point) {
    const Point& now = current();
    // The warnings are not compared, and the text matches only when both points hold the same
    // pointer.
    if (point.state == now.state && point.source.kind == now.source.kind && point.source.name == now.source.name &&
        point.text == now.text)
        return false;
    // Keeps points 0 to mAt and names 0 to mAt-1, so the steps that could be redone go.
    mPoints.resize(mAt + 1);
    mNames.resize(mAt);
    // A saved position past the cursor was cut away: saved at 3, undone to 1, then a new step
    // leaves no saved point.
    if (mSaved && *mSaved > mAt)
        mSaved.reset();
    mPoints.push_back(std::move(point));
    mNames.push_back(what);
    ++mAt;
    if (mNames.size() > depth)
        dropOldest();
    return true;
}

void cEditHistory::dropOldest() {
    mPoints.erase(mPoints.begin());
    mNames.erase(mNames.begin());
    // A saved mark on the dropped point goes with it, and any later mark moves down one to follow
    // its point.
    --mAt;
    if (mSaved && *mSaved == 0)
        mSaved.reset();
    else if (mSaved)
        --*mSaved;
}

std::string cEditHistory::undoName() const { return canUndo() ? mNames[mAt - 1] : std::string(); }

std::string cEditHistory::redoName() const { return canRedo() ? mNames[mAt] : std::string(); }

const cEditHistory::Point* cEditHistory::undo() {
    if (!canUndo())
        return nullptr;
    --mAt;
    return &mPoints[mAt];
}

const cEditHistory::Point* cEditHistory::redo() {
    if (!canRedo())
        return nullptr;
    ++mAt;
    return &mPoints[mAt];
}

size_t cEditHistory::bytesHeld() const {
    size_t bytes = 0;
    const cScenarioState* previous = nullptr;
    for (const Point& point : mPoints) {
        // Each state adds only the bytes it does not share with the state before it.
        bytes += point.state.bytesBeyond(previous);
        previous = &point.state;
    }
    return bytes;
}

void cEditHistory::renameSource(const cScenarioSource& from, const cScenarioSource& to) {
    for (Point& point : mPoints)
        if (point.source.kind == from.kind && point.source.name == from.name)
            point.source = to;
}
