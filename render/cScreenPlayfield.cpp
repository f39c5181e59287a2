#include "render/cScreenPlayfield.h"

#include "render/cRenderContext.h"
#include "render/cUnitSprite.h"
#include "render/useHousePalette.h"
#include "model/cMapGrid.h"
#include "model/cStructure.h"
#include "game/cStructureType.h"
#include "model/cUnit.h"

#include <algorithm>

namespace {

constexpr int mapSide = cMapGrid::side;
constexpr int cell = cScreenPlayfield::cellSize;

// The map scale's rectangle, kept within the map whatever the executable's
// table says, so that no cell outside the grid is ever looked up.
cGameExe::MapScale playAreaOf(const cGameExe& exe, uint16_t mapScale) {
    cGameExe::MapScale a = exe.mapScale(cScreenPlayfield::validMapScale(mapScale));
    a.x = std::min<uint16_t>(a.x, mapSide);
    a.y = std::min<uint16_t>(a.y, mapSide);
    a.width = std::min<uint16_t>(a.width, uint16_t(mapSide - a.x));
    a.height = std::min<uint16_t>(a.height, uint16_t(mapSide - a.y));
    return a;
}

int layerSide(int side) {
    return std::clamp(side, 0, cSurface::maxSide);
}

} // namespace

cScreenPlayfield::cScreenPlayfield(cRenderContext& context) : mContext(context), mPainter(context) {
    const uint16_t tactical = context.tacticalPos();
    viewX = tactical & 63;
    viewY = (tactical >> 6) & 63;
    selectedPosition = context.cursorPos();
    mPlayArea = playAreaOf(context.exe(), context.mapScale());
}

template <class Visit>
void cScreenPlayfield::forEachVisibleCell(Visit&& visit) const {
    cMapGrid* grid = mContext.grid();
    if (!grid)
        return;
    const int columns = mContext.viewColumns();
    const int rows = mContext.viewRows();
    for (int r = 0; r < rows; ++r) {
        const int mapRow = viewY + r;
        if (mapRow < mPlayArea.y)
            continue;
        if (mapRow >= mPlayArea.y + mPlayArea.height)
            break;
        for (int c = 0; c < columns; ++c) {
            const int mapColumn = viewX + c;
            if (mapColumn < mPlayArea.x)
                continue;
            if (mapColumn >= mPlayArea.x + mPlayArea.width)
                break;
            visit((*grid)[uint16_t(mapRow * mapSide + mapColumn)], c, r);
        }
    }
}

int cScreenPlayfield::drawnWidth() const {
    return std::min(layerSide(width), (std::max(mContext.viewColumns(), 0) + 1) * cell);
}

int cScreenPlayfield::drawnHeight() const {
    return std::min(layerSide(height), (std::max(mContext.viewRows(), 0) + 1) * cell);
}

void cScreenPlayfield::draw(cSurface& target) {
    if (!terrainLayer || drawnViewX != viewX || drawnViewY != viewY || mTerrainDirty)
        buildTerrainLayer();
    mTerrainDirty = false;
    copyTerrain(target);
    drawUnits(target);
    drawPlacement(target);
    drawSelection(target);
}

void cScreenPlayfield::buildTerrainLayer() {
    terrainLayer = std::make_unique<cSurface>(layerSide(width), layerSide(height));
    drawnViewX = viewX;
    drawnViewY = viewY;
    forEachVisibleCell([&](cMapCell& c, int column, int row) {
        SDL_Surface* tile = mContext.tile(uint16_t(c.shownTile()));
        if (!tile)
            return;
        // House colours come from switching the one cached tile's palette.
        if (c.occupant)
            useHousePalette(tile, c.occupant->owner);
        blitSdlSurface(tile, *terrainLayer, column * cell, row * cell);
    });
}

void cScreenPlayfield::copyTerrain(cSurface& target) const {
    const int w = std::min({drawnWidth(), target.width(), terrainLayer->width()});
    const int h = std::min({drawnHeight(), target.height(), terrainLayer->height()});
    const cSurface& terrain = *terrainLayer;
    const bool black = target.untouched();
    for (int y = 0; y < h; ++y)
        std::copy(terrain.row(y), terrain.row(y) + w, target.row(y));
    if (black)
        return;
    target.fillRect(w, 0, target.width() - w, h, 0);
    target.fillRect(0, h, target.width(), target.height() - h, 0);
}

// Sprites go straight onto the picture, in row order, each reaching half a
// cell beyond its own: an intermediate layer of the panel's size would cost
// a fill and a keyed copy of the whole picture on every paint.
void cScreenPlayfield::drawUnits(cSurface& target) {
    const int half = cUnitSprite::size / 2 - cell / 2;
    forEachVisibleCell([&](cMapCell& c, int column, int row) {
        if (!c.occupant || !c.occupant->isUnit())
            return;
        if (const cSurface* sprite = mPainter.redraw(static_cast<cUnit&>(*c.occupant)))
            cUnitPainter::compose(*sprite, target, *terrainLayer, column * cell - half, row * cell - half);
    });
}

cSurface& cScreenPlayfield::makeFrame(int w, int h) {
    cursorFrame = std::make_unique<cSurface>(std::clamp(w, 0, cSurface::maxSide), std::clamp(h, 0, cSurface::maxSide));
    cursorFrame->setColourKey(0);
    cursorFrame->fill(white);
    cursorFrame->fillRect(1, 1, w - 2, h - 2, 0);
    return *cursorFrame;
}

void cScreenPlayfield::outlineCells(cSurface& target, uint16_t position, Size size) {
    const int x = ((position & 63) - viewX) * cell;
    const int y = (((position >> 6) & 63) - viewY) * cell;
    blitSurface(&makeFrame(size.width * cell, size.height * cell), target, x, y);
}

void cScreenPlayfield::drawPlacement(cSurface& target) {
    cObject* pending = mContext.placeObject();
    if (!pending)
        return;
    if (!pending->isStructure()) {
        blitSurface(&makeFrame(cell, cell), target, mouseTileX * cell, mouseTileY * cell);
        return;
    }
    const uint16_t hovered = uint16_t((viewY + mouseTileY) * mapSide + (viewX + mouseTileX));
    const cMapCell* hoveredCell = mContext.grid() ? mContext.grid()->at(hovered) : nullptr;
    const uint16_t anchor = hoveredCell && hoveredCell->occupant ? hoveredCell->occupant->position : hovered;
    const auto* structure = static_cast<const cStructure*>(pending);
    outlineCells(target, anchor, structureSize(mContext.exe(), structure->type->layout));
}

void cScreenPlayfield::drawSelection(cSurface& target) {
    const cMapCell* selected = selectedCell();
    if (!selected || !selected->occupant || !selected->occupant->isStructure())
        return;
    const auto* structure = static_cast<const cStructure*>(selected->occupant);
    outlineCells(target, structure->position, structureSize(mContext.exe(), structure->type->layout));
}

uint16_t cScreenPlayfield::validMapScale(uint16_t mapScale) {
    return mapScale < cGameExe::mapScaleCount ? mapScale : 0;
}

cScreenPlayfield::Size cScreenPlayfield::structureSize(const cGameExe& exe, uint16_t layout) {
    Size size{1, 1};
    if (layout >= cGameExe::layoutCount)
        return size;
    const uint16_t count = std::min(exe.layoutTileCount(layout), cGameExe::layoutCells);
    for (uint16_t k = 0; k < count; ++k) {
        const uint16_t offset = exe.layoutTile(layout, k);
        const bool rowBits = offset & 0xC0;
        const bool columnBits = offset & 0x03;
        size.width += !rowBits && columnBits;
        size.height += rowBits && !columnBits;
    }
    return size;
}

bool cScreenPlayfield::mouseMove(int x, int y) {
    bool changed = edgeScroll(x, y);
    const uint16_t tileX = uint16_t(std::max(x, 0) / cell);
    const uint16_t tileY = uint16_t(std::max(y, 0) / cell);
    if (mContext.placeObject() && (tileX != mouseTileX || tileY != mouseTileY))
        changed = true;
    mouseTileX = tileX;
    mouseTileY = tileY;
    return changed;
}

bool cScreenPlayfield::edgeScroll(int x, int y) {
    const int columns = mContext.viewColumns();
    const int rows = mContext.viewRows();
    bool moved = false;
    if (x / 2 < 2 && viewX > mPlayArea.x) {
        --viewX;
        moved = true;
    }
    if (y / 2 < 2 && viewY > mPlayArea.y) {
        --viewY;
        moved = true;
    }
    if (x / 2 >= columns * 8 - 8 && viewX < mPlayArea.x + mPlayArea.width - columns + 1) {
        ++viewX;
        moved = true;
    }
    if (y / 2 >= rows * 8 - 8 && viewY < mPlayArea.y + mPlayArea.height - rows + 1) {
        ++viewY;
        moved = true;
    }
    if (moved)
        setView(viewX, viewY);
    return moved;
}

void cScreenPlayfield::setView(int x, int y) {
    viewX = int16_t(x) < 0 ? 0 : uint16_t(x);
    viewY = int16_t(y) < 0 ? 0 : uint16_t(y);
    mContext.setTacticalPos(uint16_t(viewY * mapSide | viewX));
}

uint16_t cScreenPlayfield::cellAt(int x, int y) const {
    const int column = (std::max(x, 0) / cell + viewX) & 63;
    const int row = (std::max(y, 0) / cell + viewY) & 63;
    return uint16_t(row * mapSide + column);
}

void cScreenPlayfield::select(uint16_t position) {
    if (cMapCell* old = selectedCell())
        old->deselect();
    selectedPosition = position;
    if (cMapCell* selected = selectedCell())
        selected->select();
}

void cScreenPlayfield::invalidate() {
    mPlayArea = playAreaOf(mContext.exe(), mContext.mapScale());
    mTerrainDirty = true;
}

void cScreenPlayfield::setSelectedCell(uint16_t position) {
    selectedPosition = position;
}

cMapCell* cScreenPlayfield::selectedCell() const {
    cMapGrid* grid = mContext.grid();
    return grid ? grid->at(selectedPosition) : nullptr;
}
