#pragma once

#include <cstddef>

class cGameTables;
class IcnFile;

// Checks every index the renderers follow from the executable's tables into
// the graphics actually loaded: each unit type's icon, body and turret shapes
// with every frame its frame mode and the orientation and animation tables add
// to them, and each structure type's icon shape and tile group (which must
// hold tiles; it may hold fewer than its layout has cells: the game's slab
// block has 3 tiles for 4 cells and is drawn with the slab tile). A frame mode
// outside 1-4 (the Ornithopter's is 5) is drawn unturned, so it leads nowhere wrong. Throws formats::Exception naming the
// table, the entry and the offset of the first index that leads nowhere.
void checkDrawingIndices(cGameTables& tables, size_t shapeCount, const IcnFile& tileSet);
