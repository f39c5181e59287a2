#pragma once

#include "render/cRenderContext.h"

class cAppState;

// The renderers' view of the running editor: graphics and tables from its
// resource manager, the grid and view values of its current scenario, the
// visible cell counts and the object waiting to be placed.
class cAppRenderContext : public cRenderContext {
public:
    explicit cAppRenderContext(cAppState& app);

    // Gives `app` its context, once, before anything is drawn.
    static void install(cAppState& app);
    // A new playfield and minimap for the current scenario, as after every load.
    static void renewRenderers(cAppState& app);

    SDL_Surface* tile(uint16_t tile) override;
    SDL_Surface* shape(uint16_t shape, bool mirrored) override;
    // 0xFFFF when the game has no "UNITS2.SHP", so no turret is placed by its frame.
    uint16_t units2FirstShape() override;
    const cGameExe& exe() override;
    const std::vector<SDL_Color>& gamePalette() override;

    cMapGrid* grid() override;
    // 0 while there is no scenario.
    uint16_t mapScale() override;
    uint16_t tacticalPos() override;
    // Scrolling is no edit: the scenario is not marked as changed by it.
    void setTacticalPos(uint16_t position) override;
    uint16_t cursorPos() override;

    int viewColumns() override;
    int viewRows() override;
    cObject* placeObject() override;
    // An edit of the scenario.
    void placePendingAt(uint16_t position) override;

private:
    cAppState& mApp;
};
