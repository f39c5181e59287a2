#pragma once

#include "render/cMapOutline.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class cSession;

// What a map tool is handed: the cell under the pointer (0xFFFF off the play
// area) and the modifier keys held.
struct cMapToolInput {
    uint16_t cell = 0xFFFF;
    bool shift = false;
    bool control = false;
};

// A tool of the map panel: it owns its handling of the pointer and keys and
// turns them into edit values for the session. The panel only passes input
// on; a new tool is a new class, chosen with cPanelSurface::useTool. What it
// previews the renderer draws from the session (the waiting object's
// outline, the selection); what only the tool knows it hands over as
// outlines.
class cMapTool {
public:
    // `tell` shows a message in the status bar ("" clears it).
    cMapTool(cSession& session, std::function<void(const std::string&)> tell)
        : mSession(session), mTell(std::move(tell)) {}
    virtual ~cMapTool() = default;
    cMapTool(const cMapTool&) = delete;
    cMapTool& operator=(const cMapTool&) = delete;

    // The left button went down on a cell of the play area.
    virtual void press(const cMapToolInput& input) = 0;
    // The pointer moved to a cell with the button down.
    virtual void drag(const cMapToolInput&) {}
    // The button came up.
    virtual void release() {}
    // Whether the tool follows drags, so that the panel captures the pointer.
    virtual bool followsDrag() const { return false; }
    // The pointer moved to a cell (0xFFFF off the play area), button or not.
    // Returns whether the tool's outlines changed.
    virtual bool hover(const cMapToolInput&) { return false; }
    // What the tool shows over the map of what it is about to do.
    virtual std::vector<cMapOutline> outlines() const { return {}; }
    // Escape: gives up what the tool is in the middle of; false when it has
    // nothing to give up.
    virtual bool cancel() { return false; }

protected:
    cSession& session() const { return mSession; }
    void tell(const std::string& text) {
        if (mTell)
            mTell(text);
    }

private:
    cSession& mSession;
    std::function<void(const std::string&)> mTell;
};
