#pragma once

#include "render/cRenderContext.h"

class cAppState;

// How the playfield and minimap renderers reach the editor's state: the
// resource manager's graphics and tables, the current scenario, the view
// counts the panel keeps and the object waiting to be placed.
class cEditorRenderContext : public cRenderContext {
public:
    explicit cEditorRenderContext(cAppState& state);

    // Gives `state` this context, once, before anything is drawn.
    static void install(cAppState& state);
    // A new playfield and minimap for the current scenario, as after every load.
    static void renewRenderers(cAppState& state);

    SDL_Surface* tile(uint16_t tile) override;
    SDL_Surface* shape(uint16_t shape, bool mirrored) override;
    uint16_t units2FirstShape() override;
    const cGameExe& exe() override;
    const std::vector<SDL_Color>& gamePalette() override;
    cMapGrid* grid() override;
    uint16_t mapScale() override;
    uint16_t tacticalPos() override;
    void setTacticalPos(uint16_t position) override;
    uint16_t cursorPos() override;
    int viewColumns() override;
    int viewRows() override;
    cObject* placeObject() override;
    void placePendingAt(uint16_t position) override;

private:
    cAppState& mState;
};
