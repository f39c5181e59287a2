#include "render/cScreenPlayfield.h"

#include "render/cRenderContext.h"
#include "render/cUnitSprite.h"
#include "model/cMapGrid.h"
#include "model/cStructure.h"
#include "game/cStructureType.h"
#include "model/cUnit.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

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

cScreenPlayfield::cScreenPlayfield(cRenderContext& context)
    : mContext(context), mPalettes(context), mPainter(context, mPalettes) {
    const uint16_t tactical = context.tacticalPos();
    mPlayArea = playAreaOf(context.exe(), context.mapScale());
    setView(tactical & 63, (tactical >> 6) & 63);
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

// The layer holds only what visible cells reach, which at a zoom above 1 is a
// fraction of the panel's size. Scrolling rebuilds it at every step: one of
// the same size is cleared rather than made anew, which would touch fresh
// memory each time.
void cScreenPlayfield::buildTerrainLayer() {
    const int w = drawnWidth();
    const int h = drawnHeight();
    if (terrainLayer && terrainLayer->width() == w && terrainLayer->height() == h)
        terrainLayer->fill(0);
    else
        terrainLayer = std::make_unique<cSurface>(w, h);
    drawnViewX = viewX;
    drawnViewY = viewY;
    forEachVisibleCell([&](cMapCell& c, int column, int row) {
        SDL_Surface* tile = mContext.tile(uint16_t(c.shownTile()));
        if (!tile)
            return;
        // House colours come from switching the one cached tile's palette.
        if (c.occupant)
            mPalettes.use(tile, c.occupant->owner);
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
    // A selected unit that shares its cell is drawn in place of the cell's own.
    std::unordered_map<uint16_t, const cObject*> chosenUnits;
    std::unordered_set<const cObject*> chosen;
    for (const cObject* object : mContext.selectedObjects()) {
        chosen.insert(object);
        if (object->isUnit())
            chosenUnits[object->position] = object;
    }
    forEachVisibleCell([&](cMapCell& c, int column, int row) {
        const auto found = chosenUnits.find(c.position);
        const cObject* shown = found != chosenUnits.end() ? found->second : c.occupant;
        if (!shown || !shown->isUnit())
            return;
        const bool selected = chosen.count(shown) != 0;
        if (const cSurface* sprite = mPainter.redraw(static_cast<const cUnit&>(*shown), selected))
            cUnitPainter::compose(*sprite, target, *terrainLayer, column * cell - half, row * cell - half);
    });
}

// Four thin rectangles rather than a framed surface: a selection of
// hundreds is outlined on every paint.
void cScreenPlayfield::outlineCells(cSurface& target, uint16_t position, Size size, uint32_t colour) {
    const int x = ((position & 63) - viewX) * cell;
    const int y = (((position >> 6) & 63) - viewY) * cell;
    const int w = size.width * cell;
    const int h = size.height * cell;
    target.fillRect(x, y, w, 1, colour);
    target.fillRect(x, y + h - 1, w, 1, colour);
    target.fillRect(x, y, 1, h, colour);
    target.fillRect(x + w - 1, y, 1, h, colour);
}

void cScreenPlayfield::drawOutlines(cSurface& target, const std::vector<cMapOutline>& outlines) {
    for (const cMapOutline& outline : outlines)
        if (outline.position != cObject::offMap)
            outlineCells(target, outline.position, {outline.width, outline.height}, outline.refused ? red : white);
}

// The outline stands where the click would place the object: the hovered
// cell is its top-left cell, and it is red where the object cannot go.
void cScreenPlayfield::drawPlacement(cSurface& target) {
    cObject* pending = mContext.placeObject();
    if (!pending)
        return;
    const uint16_t hovered = cellAt(mouseTileX * cell, mouseTileY * cell);
    if (hovered == cObject::offMap)
        return;
    const uint32_t colour = mContext.placementAllowed(hovered) ? white : red;
    Size size{1, 1};
    if (pending->isStructure())
        size = structureSize(mContext.exe(), static_cast<const cStructure*>(pending)->type->layout);
    outlineCells(target, hovered, size, colour);
}

// Selected units show the game's selection mark (drawn with the unit).
void cScreenPlayfield::drawSelection(cSurface& target) {
    for (const cObject* chosen : mContext.selectedObjects()) {
        if (!chosen->isStructure())
            continue;
        const auto* structure = static_cast<const cStructure*>(chosen);
        outlineCells(target, structure->position, structureSize(mContext.exe(), structure->type->layout));
    }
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
    int stepX = 0;
    int stepY = 0;
    if (x / 2 < 2)
        stepX = -1;
    if (y / 2 < 2)
        stepY = -1;
    if (x / 2 >= columns * 8 - 8)
        stepX = 1;
    if (y / 2 >= rows * 8 - 8)
        stepY = 1;
    const int16_t oldX = viewX;
    const int16_t oldY = viewY;
    if (stepX != 0 || stepY != 0)
        setView(viewX + stepX, viewY + stepY);
    return viewX != oldX || viewY != oldY;
}

int cScreenPlayfield::keptInside(int corner, int areaStart, int areaSize, int viewSize) {
    if (viewSize >= areaSize)
        return areaStart - (viewSize - areaSize) / 2;
    return std::clamp(corner, areaStart, areaStart + areaSize - viewSize);
}

// The cell counts include the partly shown column and row: the view is kept
// by the cells it shows whole.
void cScreenPlayfield::setView(int x, int y) {
    const int columns = std::max(mContext.viewColumns() - 1, 1);
    const int rows = std::max(mContext.viewRows() - 1, 1);
    viewX = int16_t(keptInside(x, mPlayArea.x, mPlayArea.width, columns));
    viewY = int16_t(keptInside(y, mPlayArea.y, mPlayArea.height, rows));
}

void cScreenPlayfield::centreOn(uint16_t position) {
    setView(position % mapSide - mContext.viewColumns() / 2, position / mapSide - mContext.viewRows() / 2);
}

uint16_t cScreenPlayfield::cellAt(int x, int y) const {
    const int column = std::max(x, 0) / cell + viewX;
    const int row = std::max(y, 0) / cell + viewY;
    const bool inside = column >= mPlayArea.x && column < mPlayArea.x + mPlayArea.width && row >= mPlayArea.y &&
                        row < mPlayArea.y + mPlayArea.height;
    return inside ? uint16_t(row * mapSide + column) : cObject::offMap;
}

void cScreenPlayfield::invalidate() {
    mPlayArea = playAreaOf(mContext.exe(), mContext.mapScale());
    setView(viewX, viewY);
    mTerrainDirty = true;
}
