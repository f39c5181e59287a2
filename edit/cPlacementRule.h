#pragma once

#include "edit/cPlacement.h"
#include "model/cObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cGameNames;
class cScenario;
class cStructure;

// The game's rule that one object holds a cell: a unit needs a free cell (or
// a concrete slab); a structure needs every cell of its layout on the map and
// free; walls and slabs go only inside the play area. Tools ask it for their
// previews and the edits ask it for the decision, so both always agree.
class cPlacementRule {
public:
    cPlacementRule(const cScenario& scenario, const cGameNames& names);

    // Why the object cannot stand there; empty when it can. Objects named in
    // `ignoring` count as gone (the objects being moved).
    std::string refusal(const cPlacement& placement, const std::vector<cObjectId>& ignoring = {}) const;
    // Why the objects cannot all stand there, as if made one after the other
    // (so they must not take each other's cells either); empty when they can.
    std::string groupRefusal(const std::vector<cPlacement>& placements) const;
    // The map cells the object would take: a unit its cell, a structure the
    // cells of its layout; none when it reaches past the map or the game has
    // no such type.
    std::vector<uint16_t> cellsOf(const cPlacement& placement) const;

private:
    // A structure standing nowhere tells its layout without touching the grid.
    std::unique_ptr<cStructure> makeProbe(const cPlacement& placement) const;
    std::string structureRefusal(const cPlacement& placement, const std::vector<cObjectId>& ignoring) const;
    bool taken(uint16_t cell, bool slabAllowed, const std::vector<cObjectId>& ignoring) const;
    std::string typeName(const cPlacement& placement) const;

    const cScenario& mScenario;
    const cGameNames& mNames;
};
