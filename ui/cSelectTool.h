#pragma once

#include "ui/cMapTool.h"

// Selects with a click: the object on the cell; a second click on the cell
// moves on to the next object a loaded file stacked there; Shift+click adds
// the object to the selection or takes it out. A click on an empty cell
// clears the selection.
class cSelectTool : public cMapTool {
public:
    using cMapTool::cMapTool;

    void press(const cMapToolInput& input) override;
};
