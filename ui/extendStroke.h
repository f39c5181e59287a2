#pragma once

#include <cstdint>
#include <vector>

// Adds the cells from the stroke's last cell to `cell`, one step at a time,
// so that a quick drag leaves no gaps; a cell already in the stroke is not
// added again. Off-map cells and an empty stroke leave it as it is.
void extendStroke(std::vector<uint16_t>& stroke, uint16_t cell);
