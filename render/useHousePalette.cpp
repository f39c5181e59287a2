#include "render/useHousePalette.h"

#include "model/cHouse.h"

#include <SDL.h>

// Overwrites the surface's palette entries from index 0 with the house's colours; an empty house
// palette or a null surface also changes nothing.
void useHousePalette(SDL_Surface* surface, cHouse* house) {
    if (surface && house && !house->palette.empty())
        SDL_SetColors(surface, house->palette.data(), 0, int(house->palette.size()));
}
