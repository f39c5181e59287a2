#pragma once

class cHouse;
struct SDL_Surface;

// Gives a cached 8-bit tile or shape the palette of `house`, so that its
// house-colour entries show that house's colours. Nothing for a null house.
void useHousePalette(SDL_Surface* surface, cHouse* house);
