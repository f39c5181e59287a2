#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

// A 32-bit picture: pixel value 0x00RRGGBB (blue in the low byte), black when
// new. Every picture the editor composes lives in one of these. `changed` is
// set by every copy or fill through the operations here and tells that the
// cached enlarged copy `scaled` is stale.
class cSurface {
public:
    // Largest width or height: 32-bit rows wider than this overflow SDL's
    // 16-bit row pitch.
    static constexpr int maxSide = 16383;

    // Throws std::runtime_error when the surface cannot be created (a side
    // negative or above maxSide, or out of memory).
    cSurface(int width, int height);
    ~cSurface();
    cSurface(const cSurface&) = delete;
    cSurface& operator=(const cSurface&) = delete;

    int width() const { return surface->w; }
    int height() const { return surface->h; }
    uint32_t* row(int y) {
        mUntouched = false;
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch);
    }
    const uint32_t* row(int y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                 size_t(y) * surface->pitch);
    }
    uint32_t pixel(int x, int y) const { return row(y)[x]; }
    // True while nothing has been written through this record since it was
    // made, so the picture is still all black. Writes straight into
    // `surface` are not noticed.
    bool untouched() const { return mUntouched; }

    void fill(uint32_t colour);
    // Clipped to the surface.
    void fillRect(int x, int y, int w, int h, uint32_t colour);
    // Pixels of this value are skipped when the surface is copied elsewhere.
    void setColourKey(uint32_t key);

    // The enlarged copy of the whole picture, factor x width by factor x
    // height, black as its colour key, rebuilt only after something was drawn
    // into the surface or when asked for another factor. A factor below 2 or
    // above 4 gives `surface` itself.
    SDL_Surface* getScaled(int factor);

    // As getScaled, but only the top-left visibleWidth x visibleHeight pixels
    // of the enlarged picture are guaranteed; they equal those of
    // getScaled(factor). Enlarges just the part of the picture they come from
    // (and the neighbours the scaler reads), so a large panel at a high zoom
    // costs what it shows.
    SDL_Surface* getScaled(int factor, int visibleWidth, int visibleHeight);
    // How many pixels along one side that enlarging reads to make `visible`
    // enlarged pixels: a picture of that size is enough for getScaled.
    static int scaledSourceSide(int visible, int factor);

    bool changed = false;
    SDL_Surface* surface = nullptr;
    SDL_Surface* scaled = nullptr;

private:
    struct FreePixels {
        void operator()(void* p) const;
    };

    void freeScaled();

    // Zeroed by the allocator, so a large new picture costs nothing until
    // its rows are written.
    std::unique_ptr<uint32_t, FreePixels> mPixels;
    bool mUntouched = true;
    int mScaledFactor = 0;
    int mScaledColumns = 0;
    int mScaledRows = 0;
};

// Copies the whole source to (x, y) of the target, clipped by the target,
// honouring the source's colour key, and sets the target's `changed`. A null
// source changes nothing.
void blitSurface(const cSurface* source, cSurface& target, int x, int y);

// The same for a bare SDL surface: an 8-bit one (a tile or shape) is
// converted through its current palette.
void blitSdlSurface(SDL_Surface* source, cSurface& target, int x, int y);

// A new 32-bit SDL surface of the cSurface pixel format (black); throws
// std::runtime_error as the cSurface constructor does.
SDL_Surface* createSurface32(int width, int height);
