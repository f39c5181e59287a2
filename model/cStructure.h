#pragma once

#include "game/cStructureType.h"
#include "model/cObject.h"

#include <array>
#include <cstdint>
#include <vector>

class cHouseContext;
class cMapCell;
class cMapGrid;
class cStructureType;

// A structure of a house. Placed, it shows one frame of its tile group on the
// cells of its layout and stands on them.
class cStructure : public cObject {
public:
    static constexpr uint16_t noTileGroup = cStructureType::noTileGroup;
    static constexpr uint16_t wallType = 14;
    static constexpr size_t maxLayoutCells = 9;

    // A structure with a position is placed at once, showing shownFrame.
    cStructure(cHouse* house, const cStructureType* type, uint16_t typeIndex, uint16_t position, uint16_t health,
               cHouseContext& context);
    ~cStructure() override = default;

    bool occupy(cObject* object) override;

    // The frame a placed structure shows, whether it was read from a file
    // or placed in the editor, so that a picture of the scenario does not
    // depend on its history: frame 2 (the plain built structure) of a tile
    // group with more, else the last (a Windtrap's two, a wall's one).
    static uint16_t shownFrame(uint16_t frames);

    // Shows frame `frame` on the structure's cells and stands on them.
    void place();
    // Clears the structure's cells.
    void unplace();

    bool isWall() const { return typeIndex == wallType; }
    // Whether the game puts the structure on the map: it leaves out walls and
    // slabs outside the play area, which the scenario keeps all the same.
    bool standsOnMap() const;

    // The map cells the layout takes with its top-left cell at `anchor`, in
    // layout order; empty when any of them would lie off the map (past an
    // edge, rather than wrapping to the next row).
    std::vector<uint16_t> layoutCellsAt(uint16_t anchor) const;
    // Whether the placed structure's layout takes the cell.
    bool covers(uint16_t cell) const;

    const cStructureType* type;
    uint16_t frame = 0;
    uint16_t tilesPerFrame = 0;
    uint16_t frames = 0;
    uint16_t tileCount = 0;
    const std::vector<uint32_t>* tiles = nullptr;

private:
    // The cells of the layout that lie on the map, in layout order.
    template <typename Visit>
    void forEachCell(Visit&& visit);
    uint16_t tileFor(uint16_t k) const;
    void showWall(cMapCell& cell) const;
    void refreshWallsAround(uint16_t position) const;

    cHouseContext& mContext;
    cMapGrid* mGrid;
    uint16_t mSlabTile;
    uint16_t mGroup6Tile;
    std::array<uint16_t, maxLayoutCells> mLayout{};
};
