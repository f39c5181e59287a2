#pragma once

#include <SDL.h>

#include <array>
#include <vector>

class cHouse;
class cRenderContext;

// The game palette as each house shows it: entries 144-159 take the 16
// colours from the house type's colour base on. Made on first use and kept,
// as the game palette does not change while a renderer lives.
class cHousePalettes {
public:
    static constexpr size_t houseColours = 144;
    static constexpr size_t houseColourCount = 16;

    explicit cHousePalettes(cRenderContext& context) : mContext(context) {}

    // Gives a cached 8-bit tile or shape the palette of `house`, so that its
    // house-colour entries show that house's colours. Nothing for a null house.
    void use(SDL_Surface* surface, const cHouse* house);
    const std::vector<SDL_Color>& paletteOf(const cHouse& house);

private:
    cRenderContext& mContext;
    std::array<std::vector<SDL_Color>, 6> mPalettes;
};
