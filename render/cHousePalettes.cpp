/*
 * Keeps one copy of the game palette per house index, in a six-entry array where an empty vector
 * means not yet built. paletteOf builds a copy on first use, and use() sets it on an SDL surface
 * with SDL_SetColors.
 */
#include "render/cHousePalettes.h"

#include "game/cHouseType.h"
#include "model/cHouse.h"
#include "render/cRenderContext.h"

const std::vector<SDL_Color>& cHousePalettes::paletteOf(const cHouse& house) {
    // at() throws std::out_of_range for a house index above 5.
    std::vector<SDL_Color>& palette = mPalettes.at(static_cast<size_t>(house.index));
    if (!palette.empty())
        return palette;
    palette = mContext.gamePalette();
    // A house with no house type keeps the plain game palette, and that copy is cached too.
    if (!house.houseType)
        return palette;
    for (size_t k = 0; k < houseColourCount; ++k) {
        const size_t from = size_t(house.houseType->colourBase) + k;
        const size_t to = houseColours + k;
        // Stops at the palette's end: a colour base of 250 in 256 colours copies only 6 entries.
        if (from >= palette.size() || to >= palette.size())
            break;
        palette[to].r = palette[from].r;
        palette[to].g = palette[from].g;
        palette[to].b = palette[from].b;
    }
    return palette;
}

void cHousePalettes::use(SDL_Surface* surface, const cHouse* house) {
    if (!surface || !house)
        return;
    const std::vector<SDL_Color>& palette = paletteOf(*house);
    if (!palette.empty())
        SDL_SetColors(surface, const_cast<SDL_Color*>(palette.data()), 0, int(palette.size()));
}
