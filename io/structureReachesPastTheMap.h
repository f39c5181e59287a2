#pragma once

#include <cstdint>

class cGameContext;

// Whether a structure of the type at the position would cover cells past the
// last row; the readers warn of it, since only its cells on the map are taken.
bool structureReachesPastTheMap(cGameContext& game, uint16_t type, uint16_t position);
