/*
 * Fills the straight or diagonal cell path between two drag positions on the square map grid.
 */
#include "ui/extendStroke.h"

#include "model/cMapGrid.h"
#include "model/cObject.h"

#include <algorithm>

void extendStroke(std::vector<uint16_t>& stroke, uint16_t cell) {
    if (stroke.empty() || cell == cObject::offMap)
        return;
    int column = stroke.back() % cMapGrid::side;
    int row = stroke.back() / cMapGrid::side;
    const int toColumn = cell % cMapGrid::side;
    const int toRow = cell / cMapGrid::side;
    // Steps diagonally while both column and row differ, then straight: from (2,5) to (5,6) it
    // adds (3,6), (4,6) and (5,6).
    while (column != toColumn || row != toRow) {
        column += (toColumn > column) - (toColumn < column);
        row += (toRow > row) - (toRow < row);
        const uint16_t next = static_cast<uint16_t>(row * cMapGrid::side + column);
        // A linear search of the whole stroke for each step.
        if (std::find(stroke.begin(), stroke.end(), next) == stroke.end())
            stroke.push_back(next);
    }
}
