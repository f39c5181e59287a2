#pragma once

#include "edit/cPlacement.h"
#include "model/cObject.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;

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

private:
    std::string structureRefusal(const cPlacement& placement, const std::vector<cObjectId>& ignoring) const;
    bool taken(uint16_t cell, bool slabAllowed, const std::vector<cObjectId>& ignoring) const;
    std::string typeName(const cPlacement& placement) const;

    const cScenario& mScenario;
    const cGameNames& mNames;
};
