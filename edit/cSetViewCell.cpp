/*
 * Writes one cell position into either the starting-view field or the cursor field, chosen by
 * `which`, and names the edit to match.
 */
#include "edit/cSetViewCell.h"

#include "model/cScenario.h"

void cSetViewCell::apply(cScenario& scenario, const cGameNames&) const {
    (which == Which::StartingView ? scenario.tacticalPos : scenario.cursorPos) = position;
}

std::string cSetViewCell::text(const cScenario&, const cGameNames&) const {
    return which == Which::StartingView ? "Set Starting View" : "Set Cursor";
}
