/*
 * Puts a structure's picture and presence on the map grid. The constructor takes its tile group,
 * tiles per frame, frame count and layout offsets from the house context, then places the
 * structure when it has a position. place writes the frame's tile to each layout cell and takes
 * the cell, while unplace clears them. Walls replace that tile with one chosen from their four
 * neighbours and redraw neighbouring walls. layoutCellsAt and covers work out cells without
 * wrapping past an edge.
 */
#include "model/cStructure.h"

#include "model/cHouseContext.h"
#include "model/cMapGrid.h"
#include "game/cStructureType.h"

#include <algorithm>

namespace {

// The frame of a built structure in tile groups that also hold the frames
// of its construction and of its animation.
constexpr uint16_t kBuiltFrame = 2;

// Wall tile after group6Tile + 1 for the walls beside it (1 above, 2 right, 4 below, 8 left).
constexpr uint8_t kWallJoins[16] = {0, 3, 1, 2, 3, 3, 4, 5, 1, 6, 1, 7, 8, 9, 10, 11};

bool holdsWall(const cMapCell* cell) {
    // A cell counts as a wall only when its occupant is a structure of wallType; a null cell
    // counts as none.
    return cell && cell->occupant && cell->occupant->isStructure() && cell->occupant->typeIndex == cStructure::wallType;
}

} // namespace

cStructure::cStructure(cHouse* house, const cStructureType* type, uint16_t typeIndex, uint16_t position,
                       uint16_t health, cHouseContext& context)
    : cObject(Kind::Structure), type(type), mContext(context), mGrid(context.grid()), mSlabTile(context.slabTile()),
      mGroup6Tile(context.group6Tile()) {
    this->owner = house;
    this->typeIndex = typeIndex;
    this->position = position;
    this->health = health;
    // A type without a tile group keeps zero tiles and frames, and place then does nothing.
    if (type->tileGroup != noTileGroup) {
        tiles = &context.tileGroup(type->tileGroup);
        tileCount = static_cast<uint16_t>(tiles->size());
        tilesPerFrame = context.layoutTileCount(type->layout);
        // For example, 8 tiles with a 4-cell layout give 2 frames; with zero tiles per frame this
        // gives 0 rather than dividing.
        frames = tilesPerFrame ? tileCount / tilesPerFrame : 0;
        // Only the first maxLayoutCells offsets are kept.
        for (uint16_t k = 0; k < std::min<size_t>(tilesPerFrame, maxLayoutCells); ++k)
            mLayout[k] = context.layoutTile(type->layout, k);
    }
    // An off-map structure, the one waiting to be placed, is neither given a frame nor placed.
    if (position != offMap) {
        frame = shownFrame(frames);
        place();
    }
}

uint16_t cStructure::shownFrame(uint16_t frames) {
    // 5 frames give 2, 2 frames give 1, 1 frame gives 0, and 0 frames give 0.
    return frames > kBuiltFrame ? kBuiltFrame : frames > 0 ? frames - 1 : 0;
}

bool cStructure::occupy(cObject*) { return true; }

bool cStructure::standsOnMap() const {
    // Only walls and slabs are checked against the play area; any other structure stands whenever
    // it has a position.
    return position != offMap && (!(isWall() || isSlab()) || mContext.inPlayArea(position));
}

template <typename Visit>
void cStructure::forEachCell(Visit&& visit) {
    // Does nothing without a grid or off the map; offsets are added to the flat position, and
    // cells the grid has no cell for are skipped.
    if (!mGrid || !standsOnMap())
        return;
    const uint16_t cells = static_cast<uint16_t>(std::min<size_t>(tilesPerFrame, maxLayoutCells));
    for (uint16_t k = 0; k < cells; ++k)
        if (cMapCell* cell = mGrid->at(uint32_t(position) + mLayout[k]))
            visit(*cell, k);
}

std::vector<uint16_t> cStructure::layoutCellsAt(uint16_t anchor) const {
    const int side = cMapGrid::side;
    const int column = anchor % side;
    const int row = anchor / side;
    const uint16_t count = static_cast<uint16_t>(std::min<size_t>(tilesPerFrame, maxLayoutCells));
    std::vector<uint16_t> cells;
    // With no layout, the anchor alone is returned, so a structure without tiles still covers its
    // own cell.
    for (uint16_t k = 0; k < std::max<uint16_t>(count, 1); ++k) {
        const int offset = count ? mLayout[k] : 0;
        const int cellColumn = column + offset % side;
        // For example, anchor 130 (column 2, row 2) plus offset 65 (column 1, row 1) gives column
        // 3, row 3, which is cell 195.
        const int cellRow = row + offset / side;
        // One cell past column or row 63 empties the whole list. For example, an anchor in column
        // 63 with offset 1 reaches column 64.
        if (cellColumn >= side || cellRow >= side)
            return {};
        cells.push_back(static_cast<uint16_t>(cellRow * side + cellColumn));
    }
    return cells;
}

bool cStructure::covers(uint16_t cell) const {
    if (position == offMap)
        return false;
    const std::vector<uint16_t> cells = layoutCellsAt(position);
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

uint16_t cStructure::tileFor(uint16_t k) const {
    // Type 1 always shows the slab tile, whatever its tile group holds.
    if (typeIndex == 1)
        return mSlabTile;
    // For example, frame 2 with 4 tiles per frame and k 1 gives index 9; an index past the group
    // gives tile 0.
    const size_t index = size_t(frame) * tilesPerFrame + k;
    return index < tiles->size() ? static_cast<uint16_t>((*tiles)[index]) : 0;
}

void cStructure::place() {
    if (type->tileGroup == noTileGroup)
        return;
    forEachCell([&](cMapCell& cell, uint16_t k) {
        cell.overlayTile = tileFor(k);
        // A slab leaves a unit as the occupant, so a unit on a slab keeps its cell; anything else
        // is replaced.
        if (!(isSlab() && cell.occupant && cell.occupant->isUnit()))
            cell.occupant = this;
        if (isWall()) {
            // Overwrites the tile just set, then redraws neighbouring walls so their joins include
            // this one.
            showWall(cell);
            refreshWallsAround(cell.position);
        }
    });
}

void cStructure::unplace() {
    forEachCell([&](cMapCell& cell, uint16_t) {
        // Only its own occupancy is cleared, while the overlay always is. Neighbouring walls are
        // redrawn after that, so they no longer join to this wall.
        if (cell.occupant == this)
            cell.occupant = nullptr;
        cell.overlayTile = cMapCell::noOverlay;
        if (isWall())
            refreshWallsAround(cell.position);
    });
}

void cStructure::showWall(cMapCell& cell) const {
    const int row = cell.position / cMapGrid::side;
    const int column = cell.position % cMapGrid::side;
    int joins = 0;
    // The row and column checks keep edge cells from joining walls on the next or previous row.
    if (row > 0 && holdsWall(mGrid->at(cell.position - cMapGrid::side)))
        joins |= 1;
    if (column < cMapGrid::side - 1 && holdsWall(mGrid->at(cell.position + 1)))
        joins |= 2;
    if (row < cMapGrid::side - 1 && holdsWall(mGrid->at(cell.position + cMapGrid::side)))
        joins |= 4;
    if (column > 0 && holdsWall(mGrid->at(cell.position - 1)))
        joins |= 8;
    // Each side adds its bit; for example, walls above and to the left give joins 9, and that
    // table entry is added to group6Tile + 1.
    cell.overlayTile = mGroup6Tile + 1 + kWallJoins[joins];
}

void cStructure::refreshWallsAround(uint16_t position) const {
    const int row = position / cMapGrid::side;
    const int column = position % cMapGrid::side;
    const auto refresh = [&](uint32_t p) {
        cMapCell* cell = mGrid->at(p);
        // Only cells holding walls are redrawn, and showWall changes just that cell, so redrawing
        // does not spread any further.
        if (holdsWall(cell))
            showWall(*cell);
    };
    if (row > 0)
        refresh(position - cMapGrid::side);
    if (column < cMapGrid::side - 1)
        refresh(position + 1);
    if (row < cMapGrid::side - 1)
        refresh(position + cMapGrid::side);
    if (column > 0)
        refresh(position - 1);
}
