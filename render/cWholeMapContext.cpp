#include "render/cWholeMapContext.h"

#include "model/cMapGrid.h"
#include "model/cObject.h"
#include "render/cIndexedPicture.h"
#include "render/cScreenPlayfield.h"
#include "render/cSurface.h"

#include <algorithm>

namespace {

constexpr int kCell = cScreenPlayfield::cellSize;
// Larger bands draw fewer rows twice, smaller ones touch less memory.
constexpr int kBandRows = 4;

} // namespace

cWholeMapContext::cWholeMapContext(cSession& session) : cSessionRenderContext(session) {}

cWholeMapContext::cWholeMapContext(cSession& session, int bandRows)
    : cSessionRenderContext(session), mBandRows(bandRows) {}

std::unique_ptr<cSurface> cWholeMapContext::compose(cSession& session) {
    cWholeMapContext context(session);
    cScreenPlayfield playfield(context);
    playfield.width = playfield.playArea().width * kCell;
    playfield.height = playfield.playArea().height * kCell;
    auto picture = std::make_unique<cSurface>(playfield.width, playfield.height);
    playfield.draw(*picture);
    return picture;
}

// A band's view starts a row above the band where the play area allows (the
// view keeps inside it, so the band's rows are found from where the view
// really starts) and reaches a row below it, whose sprites are drawn but not
// their cells. Sprites reach at most half a cell beyond their own cell, so
// each pixel of a band sees the same units, drawn in the same order, as in
// the whole picture.
std::optional<cIndexedPicture> cWholeMapContext::composeIndexed(cSession& session) {
    cWholeMapContext context(session, kBandRows);
    cScreenPlayfield playfield(context);
    const cGameExe::MapScale area = playfield.playArea();
    if (area.width == 0 || area.height == 0)
        return std::nullopt;
    playfield.width = area.width * kCell;
    playfield.height = (kBandRows + 1) * kCell;
    cSurface band(playfield.width, playfield.height);
    cIndexedPicture picture(area.width * kCell, area.height * kCell);
    const int areaEnd = area.y + area.height;
    for (int top = area.y; top < areaEnd; top += kBandRows) {
        playfield.setView(area.x, top - 1);
        playfield.draw(band);
        const int rows = std::min(kBandRows, areaEnd - top);
        if (!picture.addRows(band, (top - playfield.viewY) * kCell, rows * kCell))
            return std::nullopt;
    }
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

// A band's view: the row above, the band, and the row below as the partly shown one.
int cWholeMapContext::viewRows() { return mBandRows ? mBandRows + 2 : playArea().height + 1; }

cObject* cWholeMapContext::placeObject() { return nullptr; }

std::vector<const cObject*> cWholeMapContext::selectedObjects() { return {}; }
