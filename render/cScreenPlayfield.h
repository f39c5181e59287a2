#pragma once

#include "render/cHousePalettes.h"
#include "render/cMapOutline.h"
#include "render/cSurface.h"
#include "render/cUnitPainter.h"
#include "game/cGameExe.h"

#include <cstdint>
#include <memory>
#include <vector>

class cMapCell;
class cRenderContext;

// Composes the visible part of the map at one pixel per game pixel (cells of
// 16 x 16): terrain and structure tiles, units, the outline of the selected
// structures and the outline of where the waiting object would land. It also
// owns the view: which cell is at the top-left corner and edge scrolling.
// What is selected is the session's; enlarging for the zoom is the panel's
// business.
//
// Only the cells of the play area (the map scale's rectangle) are drawn; the
// rest stays black.
class cScreenPlayfield {
public:
    static constexpr int cellSize = 16;
    static constexpr uint32_t white = 0xFFFFFF;
    static constexpr uint32_t red = 0xFF2020;

    // Starts from the scenario's "TacticalPos", "CursorPos" and "MapScale".
    explicit cScreenPlayfield(cRenderContext& context);

    // Composes the picture into `target` (the panel's client size).
    void draw(cSurface& target);
    // Draws a tool's outlines over a composed picture.
    void drawOutlines(cSurface& target, const std::vector<cMapOutline>& outlines);
    // x, y in playfield pixels (panel pixels divided by the zoom). Returns
    // whether the picture must be repainted.
    bool mouseMove(int x, int y);
    // The map cell under playfield pixel x, y; 0xFFFF outside the play area.
    uint16_t cellAt(int x, int y) const;
    // The scenario or the view size changed: the play area is read again, the
    // view kept inside it and the terrain layer built anew at the next draw.
    void invalidate();
    // The play area in cells, within the 64 x 64 map.
    const cGameExe::MapScale& playArea() const { return mPlayArea; }
    // Moves the top-left corner of the view to cell x, y, kept so that the
    // view stays inside the play area (a play area narrower or shorter than
    // the view is centred). The scenario's "TacticalPos" is left alone.
    void setView(int x, int y);
    // Moves the view so that the cell is in its middle, kept as setView keeps it.
    void centreOn(uint16_t position);

    // The scenario's map scale when it is one of the game's (0..2); otherwise
    // 0, the largest play area, so that a damaged scenario still shows its map.
    static uint16_t validMapScale(uint16_t mapScale);

    // Width and height in cells of a structure layout.
    struct Size {
        int width, height;
    };
    static Size structureSize(const cGameExe& exe, uint16_t layout);

    // The terrain of the part of the layers that visible cells reach.
    std::unique_ptr<cSurface> terrainLayer;
    // Pixel size of the layers; the panel sets them to its client size.
    int32_t width = 260;
    int32_t height = 160;
    // Negative when a small play area is centred in a large view.
    int16_t viewX = 0;
    int16_t viewY = 0;
    int16_t drawnViewX = 0;
    int16_t drawnViewY = 0;
    // The hovered cell, counted from the view's top-left corner.
    uint16_t mouseTileX = 0;
    uint16_t mouseTileY = 0;

private:
    // Calls `visit`(cell, view column, view row) for every visible cell of the play area.
    template <class Visit>
    void forEachVisibleCell(Visit&& visit) const;
    // The part of the layers that visible cells and their sprites can reach.
    int drawnWidth() const;
    int drawnHeight() const;

    void buildTerrainLayer();
    // Copies the visible part of the terrain layer; the rest of the target is black.
    void copyTerrain(cSurface& target) const;
    void drawUnits(cSurface& target);
    void drawPlacement(cSurface& target);
    void drawSelection(cSurface& target);
    // Outlines a w x h cell block whose top-left cell is `position`.
    void outlineCells(cSurface& target, uint16_t position, Size size, uint32_t colour = white);
    bool edgeScroll(int x, int y);
    // The corner the view takes along one axis: within the play area's span,
    // or centred on it when the view is the larger.
    static int keptInside(int corner, int areaStart, int areaSize, int viewSize);

    cRenderContext& mContext;
    // The painter shares the palettes: declared first, they are made first.
    cHousePalettes mPalettes;
    cUnitPainter mPainter;
    bool mTerrainDirty = false;
    cGameExe::MapScale mPlayArea{};
};
