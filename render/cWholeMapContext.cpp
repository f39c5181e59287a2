#include "render/cWholeMapContext.h"

#include "game/cGameExe.h"
#include "model/cObject.h"
#include "render/cScreenPlayfield.h"

cGameExe::MapScale cWholeMapContext::playArea() {
    return exe().mapScale(cScreenPlayfield::validMapScale(mapScale()));
}

uint16_t cWholeMapContext::tacticalPos() {
    const cGameExe::MapScale area = playArea();
    return uint16_t(area.y * 64 + area.x);
}

uint16_t cWholeMapContext::cursorPos() { return cObject::offMap; }

// One more than the play area, as the panel counts its partly shown column.
int cWholeMapContext::viewColumns() { return playArea().width + 1; }

int cWholeMapContext::viewRows() { return playArea().height + 1; }

cObject* cWholeMapContext::placeObject() { return nullptr; }

cObject* cWholeMapContext::selectedObject() { return nullptr; }
