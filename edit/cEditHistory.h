#pragma once

#include "edit/cScenarioState.h"
#include "io/cLoadWarning.h"
#include "io/cScenarioText.h"
#include "io/cScenarioSource.h"

#include <cstddef>
#include <optional>
#include <string>
#include <deque>
#include <memory>
#include <vector>

// The undo and redo history of one open scenario: the states it went
// through, each step named for the user ("Place Tank", "Teams"), and which
// of them was last saved or loaded. The oldest steps go once there are more
// than `depth`.
class cEditHistory {
public:
    static constexpr size_t depth = 1000;

    // A state of the history, the source the scenario had in it, the text
    // it was read from and what that read warned of (a new scenario's
    // "Create" changes where a save goes and leaves no text to patch; reading
    // the text again as another engine reads it changes the text and the
    // warnings).
    struct Point {
        cScenarioState state;
        cScenarioSource source;
        std::shared_ptr<const cScenarioText> text;
        std::shared_ptr<const std::vector<cLoadWarning>> warnings;
    };

    // Starts over at a state that counts as saved (just loaded).
    void reset(Point start);
    // The state the history stands at.
    const Point& current() const { return mPoints[mAt]; }
    // Takes in a change made outside any step (the view's position kept in
    // the scenario): the current state becomes `state`, no step is recorded.
    void absorb(cScenarioState state);
    // Records the step `what` to `point`, dropping the steps that could be
    // redone. False (and nothing recorded) when the point equals the current one.
    bool record(const std::string& what, Point point);

    bool canUndo() const { return mAt > 0; }
    bool canRedo() const { return mAt + 1 < mPoints.size(); }
    // The name of the step an undo or redo would take back or make again; "" when none.
    std::string undoName() const;
    std::string redoName() const;
    // Moves one step back or forth and returns the point to restore; null when
    // there is no such step.
    const Point* undo();
    const Point* redo();
    // The number of steps that can be undone.
    size_t undoCount() const { return mAt; }
    // The bytes the states of the history hold, each shared part once.
    size_t bytesHeld() const;
    // The steps kept, oldest first, and their names: step k leads from
    // position k to position k + 1. The history stands at position() (0 before
    // the first step kept, stepCount() after the last).
    size_t stepCount() const { return mNames.size(); }
    const std::string& stepName(size_t step) const { return mNames.at(step); }
    size_t position() const { return mAt; }
    // The position last saved or loaded, while the history still holds it.
    std::optional<size_t> savedPosition() const { return mSaved; }

    void markSaved() { mSaved = mAt; }
    // The scenario that came from `from` is now `to` (saved under another
    // name): every state of it takes the new source.
    void renameSource(const cScenarioSource& from, const cScenarioSource& to);
    // Whether the history stands at the state last saved or loaded.
    bool atSaved() const { return mSaved && *mSaved == mAt; }

private:
    void dropOldest();

    std::deque<Point> mPoints;
    // mNames[k] leads from mPoints[k] to mPoints[k + 1].
    std::deque<std::string> mNames;
    size_t mAt = 0;
    std::optional<size_t> mSaved;
};
