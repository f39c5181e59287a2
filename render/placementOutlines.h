#pragma once

#include "edit/cPlacement.h"
#include "model/cObject.h"
#include "render/cMapOutline.h"

#include <vector>

class cGameNames;
class cScenario;

// Where each placement would land, red where the placement rule refuses it
// (objects named in `ignoring` counted as gone: those being moved). One that
// would lie off the map is left out.
std::vector<cMapOutline> placementOutlines(const cScenario& scenario, const cGameNames& names,
                                           const std::vector<cPlacement>& placements,
                                           const std::vector<cObjectId>& ignoring = {});
