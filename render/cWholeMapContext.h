#pragma once

#include "game/cGameExe.h"
#include "render/cSessionRenderContext.h"

#include <memory>

class cSurface;

// The editor's view widened to the whole play area, with nothing selected
// and nothing waiting to be placed: what a picture of the map should show.
class cWholeMapContext : public cSessionRenderContext {
public:
    using cSessionRenderContext::cSessionRenderContext;

    // The session's whole play area at one pixel per game pixel.
    static std::unique_ptr<cSurface> compose(cSession& session);

    uint16_t tacticalPos() override;
    uint16_t cursorPos() override;
    int viewColumns() override;
    int viewRows() override;
    cObject* placeObject() override;
    bool placementAllowed(uint16_t) override { return true; }
    cObject* selectedObject() override;

private:
    cGameExe::MapScale playArea();
};
