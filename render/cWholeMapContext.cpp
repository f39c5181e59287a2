#include "render/cWholeMapContext.h"

#include "model/cMapGrid.h"
#include "model/cObject.h"
#include "render/cScreenPlayfield.h"
#include "render/cSurface.h"

std::unique_ptr<cSurface> cWholeMapContext::compose(cSession& session) {
    cWholeMapContext context(session);
    cScreenPlayfield playfield(context);
    playfield.width = playfield.playArea().width * cScreenPlayfield::cellSize;
    playfield.height = playfield.playArea().height * cScreenPlayfield::cellSize;
    auto picture = std::make_unique<cSurface>(playfield.width, playfield.height);
    playfield.draw(*picture);
    return picture;
}

cGameExe::MapScale cWholeMapContext::playArea() {
    return exe().mapScale(cScreenPlayfield::validMapScale(mapScale()));
}

uint16_t cWholeMapContext::tacticalPos() {
    const cGameExe::MapScale area = playArea();
    return uint16_t(area.y * cMapGrid::side + area.x);
}

uint16_t cWholeMapContext::cursorPos() { return cObject::offMap; }

// One more than the play area, as the panel counts its partly shown column.
int cWholeMapContext::viewColumns() { return playArea().width + 1; }

int cWholeMapContext::viewRows() { return playArea().height + 1; }

cObject* cWholeMapContext::placeObject() { return nullptr; }

cObject* cWholeMapContext::selectedObject() { return nullptr; }
