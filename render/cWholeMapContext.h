#pragma once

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
    void setTacticalPos(uint16_t) override {}
    uint16_t cursorPos() override { return 0xFFFF; }
    int viewColumns() override;
    int viewRows() override;
    cObject* placeObject() override { return nullptr; }
};
