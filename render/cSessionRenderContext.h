#pragma once

#include "render/cRenderContext.h"

class cSession;

// The renderers' view of an editor session: graphics and tables from its game
// data, the grid and view values of the scenario it shows (the preview while
// there is one), the visible cell counts and the object waiting to be placed.
class cSessionRenderContext : public cRenderContext {
public:
    explicit cSessionRenderContext(cSession& session) : mSession(session) {}

    SDL_Surface* tile(uint16_t tile) override;
    SDL_Surface* shape(uint16_t shape, bool mirrored) override;
    // 0xFFFF when the game has no "UNITS2.SHP", so no turret is placed by its frame.
    uint16_t units2FirstShape() override;
    const cGameExe& exe() override;
    const std::vector<SDL_Color>& gamePalette() override;

    cMapGrid* grid() override;
    uint16_t mapScale() override;
    uint16_t tacticalPos() override;
    uint16_t cursorPos() override;

    int viewColumns() override;
    int viewRows() override;
    cObject* placeObject() override;
    bool placementAllowed(uint16_t position) override;
    std::vector<const cObject*> selectedObjects() override;

private:
    cSession& mSession;
};
