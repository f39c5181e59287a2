/*
 * Paints the minimap by filling one square per play-area cell with a colour from the game palette.
 * It then builds a white frame and blits it, keyed, over the cells the playfield shows. draw first
 * copies the playfield's view corner, and the frame's position is worked out from that copy.
 */
#include "render/cMinimap.h"

#include "render/cRenderContext.h"
#include "render/cScreenPlayfield.h"
#include "game/cGameExe.h"
#include "model/cHouse.h"
#include "game/cHouseType.h"
#include "model/cMapGrid.h"

#include <algorithm>

cMinimap::cMinimap(cRenderContext& context) : mContext(context) {}

void cMinimap::draw(cSurface& target, const cScreenPlayfield& playfield) {
    viewX = playfield.viewX;
    viewY = playfield.viewY;
    // Map scales 0, 1 and 2 give squares of 1, 2 and 3 pixels, and an invalid scale counts as 0.
    const int scale = cScreenPlayfield::validMapScale(mContext.mapScale()) + 1;
    const cGameExe::MapScale& area = playfield.playArea();
    // With no grid, only the frame is drawn, and the cells keep whatever the target already held.
    if (mContext.grid())
        for (int r = area.y; r < area.y + area.height; ++r)
            for (int c = area.x; c < area.x + area.width; ++c)
                target.fillRect((c - area.x) * scale, (r - area.y) * scale, scale, scale,
                                cellColour(uint16_t(r * cMapGrid::side + c)));
    drawViewFrame(target, playfield, scale);
}

uint32_t cMinimap::cellColour(uint16_t position) {
    const cMapGrid& grid = *mContext.grid();
    const cObject* occupant = grid[position].occupant;
    const cHouse* owner = occupant ? occupant->owner : nullptr;
    const uint16_t colourBase = owner && owner->houseType ? owner->houseType->colourBase : 0;
    uint16_t index = colourBase;
    // A colour base of 0, no owner or an empty cell falls back to the landscape's colour byte, and
    // an occupied cell reads it for landscape 0.
    if (colourBase == 0) {
        const uint16_t landscape = occupant ? 0 : grid.landscapeTypeAt(position);
        index = mContext.exe().landscapeByte(landscape, landscapeColourByte);
    }
    const std::vector<SDL_Color>& palette = mContext.gamePalette();
    // An index past the palette's end gives black.
    if (index >= palette.size())
        return 0;
    const SDL_Color& c = palette[index];
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Offsets are worked out in signed arithmetic, so an outline that starts left
// of or above the picture is clipped there.
void cMinimap::drawViewFrame(cSurface& target, const cScreenPlayfield& playfield, int scale) {
    const int columns = mContext.viewColumns();
    const int rows = mContext.viewRows();
    // Capped at 63 pixels: 30 columns at scale 3 would need 90.
    const int w = std::clamp(columns * scale, 0, side - 1);
    const int h = std::clamp(rows * scale, 0, side - 1);
    viewFrame = std::make_unique<cSurface>(w, h);
    viewFrame->fill(white);
    // The inside is cleared to 0, and 0 is the colour key, so only the 1-pixel border is copied.
    viewFrame->fillRect(1, 1, w - 2, h - 2, 0);
    viewFrame->setColourKey(0);

    const cGameExe::MapScale& area = playfield.playArea();
    // At scale 2, viewX 20 with a play area starting at x 16 gives fx 4, which puts the frame at
    // pixel 8.
    int fx = scale == 1 ? viewX - 1 : viewX - area.x;
    int fy = scale == 1 ? viewY - 1 : viewY - area.y;
    const int fit = side / scale;
    // Pulled back so the frame ends inside the picture: at scale 2, fit is 32 cells, so fy 28 with
    // 10 rows becomes 22.
    if (fy + rows > fit)
        fy = fit - rows;
    if (fx + columns > fit)
        fx = fit - columns;
    blitSurface(viewFrame.get(), target, scale * fx, scale * fy);
}
