#pragma once

#include <SDL.h>

#include <memory>

// An SDL surface with one owner, freed with SDL_FreeSurface.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
