#pragma once

#include "model/cScenario.h"

#include <map>
#include <vector>

class cObject;

// The first object to claim each cell, for finding objects that share one:
// the map's cells in an array, any other number (a position past the map)
// aside.
class cCellClaims {
public:
    // The object that claimed the cell first: `object` when it is the first.
    const cObject* claim(int cell, const cObject* object) {
        if (cell >= 0 && cell < cScenario::cellCount) {
            const cObject*& first = mMap[static_cast<size_t>(cell)];
            return first ? first : (first = object);
        }
        return mOffMap.emplace(cell, object).first->second;
    }

private:
    std::vector<const cObject*> mMap = std::vector<const cObject*>(cScenario::cellCount, nullptr);
    std::map<int, const cObject*> mOffMap;
};
