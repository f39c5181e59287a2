#include "io/structureReachesPastTheMap.h"

#include "game/cGameExe.h"
#include "game/cStructureType.h"
#include "model/cGameContext.h"
#include "model/cScenario.h"

#include <algorithm>

// Adds each of the layout's tile offsets to the position and compares the result with the map's
// cell count.
bool structureReachesPastTheMap(cGameContext& game, uint16_t type, uint16_t position) {
    const cStructureType* structureType = game.structureType(type);
    // An unknown type, or a layout outside the table, never counts as reaching past the map.
    if (!structureType || structureType->layout >= cGameExe::layoutCount)
        return false;
    // The tile count is capped at layoutCells, so a larger count cannot index past the layout.
    const uint16_t cells = std::min<uint16_t>(game.layoutTileCount(structureType->layout), cGameExe::layoutCells);
    for (uint16_t k = 0; k < cells; ++k)
        if (uint32_t(position) + game.layoutTile(structureType->layout, k) >= cScenario::cellCount)
            return true;
    return false;
}
