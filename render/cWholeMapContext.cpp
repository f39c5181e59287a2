#include "render/cWholeMapContext.h"

#include "model/cMapGrid.h"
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

uint16_t cWholeMapContext::tacticalPos() {
    const cGameExe::MapScale area = exe().mapScale(cScreenPlayfield::validMapScale(mapScale()));
    return uint16_t(area.y * cMapGrid::side + area.x);
}

int cWholeMapContext::viewColumns() { return cMapGrid::side; }

int cWholeMapContext::viewRows() { return cMapGrid::side; }
