#pragma once

#include "ui/cMapTool.h"

#include <cstdint>

// Selects and moves. A click selects the object on the cell; a second click
// on the cell moves on to the next object a loaded file stacked there;
// Shift+click adds the object to the selection or takes it out. A drag from
// an empty cell draws a rubber band that selects every object whose top-left
// cell lies inside it (with Shift, adds them). A drag from a selected object
// moves the selection, outlining where each object lands (red where the
// game refuses it); a refused move does nothing and says why.
class cSelectTool : public cMapTool {
public:
    using cMapTool::cMapTool;

    void press(const cMapToolInput& input) override;
    void drag(const cMapToolInput& input) override;
    void release() override;
    bool followsDrag() const override { return true; }
    std::vector<cMapOutline> outlines() const override;
    bool cancel() override;

private:
    enum class Gesture { None, Band, Move };

    void pick(const cMapToolInput& input);
    void selectBand();
    void moveSelection();
    int columnsMoved() const;
    int rowsMoved() const;

    Gesture mGesture = Gesture::None;
    bool mAdding = false;
    uint16_t mFrom = 0;
    uint16_t mTo = 0;
};
