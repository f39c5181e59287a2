/*
 * Implements cSurface's 32-bit pictures and the copies into them. clip() cuts a source rectangle
 * to the target, then a blit converts 8-bit sources through their palette, copies 0x00RRGGBB
 * sources row by row, and leaves any other format to SDL. Every write sets `changed`, which
 * getScaled checks before re-running the scaler into its cached enlarged surface; that cache is
 * reallocated only when the factor or the needed source extent differs.
 */
#include "render/cSurface.h"

#include "graphics/scale/scalebit.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Holds an SDL surface locked for direct pixel access where SDL asks for it.
class PixelLock {
public:
    // Only surfaces that SDL says need locking are locked; otherwise the pointer stays null, so
    // the destructor unlocks exactly what was locked.
    explicit PixelLock(SDL_Surface* s) : mSurface(SDL_MUSTLOCK(s) ? s : nullptr) {
        if (mSurface)
            SDL_LockSurface(mSurface);
    }
    ~PixelLock() {
        if (mSurface)
            SDL_UnlockSurface(mSurface);
    }
    PixelLock(const PixelLock&) = delete;
    PixelLock& operator=(const PixelLock&) = delete;

private:
    SDL_Surface* mSurface;
};

// The part of a w x h source that lands inside the target when its top-left
// corner goes to (x, y).
struct Clip {
    int sourceX, sourceY, targetX, targetY, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
};

// Example: a 10 x 10 source at (-3, 5) on a 20 x 12 target gives sourceX 3, w 7, targetX 0, and h
// = min(10, 12 - 5) = 7. A source wholly outside gets the all-zero clip, which empty() reports.
Clip clip(int w, int h, int targetW, int targetH, int x, int y) {
    if (x >= targetW || y >= targetH || x <= -w || y <= -h)
        return Clip{0, 0, 0, 0, 0, 0};
    Clip c{0, 0, x, y, w, h};
    if (x < 0) {
        c.sourceX = -x;
        c.w += x;
        c.targetX = 0;
    }
    if (y < 0) {
        c.sourceY = -y;
        c.h += y;
        c.targetY = 0;
    }
    c.w = std::min(c.w, targetW - c.targetX);
    c.h = std::min(c.h, targetH - c.targetY);
    return c;
}

const uint8_t* sourceRow(const SDL_Surface* s, int y) {
    // Row y starts y pitches into the pixels, skipping any padding at row ends; the size_t product
    // keeps the offset out of int arithmetic.
    return static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch;
}

bool isTrueColour(const SDL_PixelFormat* f) {
    // Only the layout cSurface itself uses is copied directly; 32-bit sources with other masks go
    // to SDL's converter.
    return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

void copyPaletted(SDL_Surface* source, cSurface& target, const Clip& c) {
    const SDL_Palette* palette = source->format->palette;
    const bool keyed = source->flags & SDL_SRCCOLORKEY;
    const uint32_t key = source->format->colorkey;
    // With no palette the count is 0, so every non-key index is written black; indexes past the
    // palette's colours are also black, so no entry beyond it is read. Key pixels are tested first
    // and leave the target as it was.
    const int count = palette ? std::min(palette->ncolors, 256) : 0;
    for (int y = 0; y < c.h; ++y) {
        const uint8_t* in = sourceRow(source, c.sourceY + y) + c.sourceX;
        uint32_t* out = target.row(c.targetY + y) + c.targetX;
        for (int x = 0; x < c.w; ++x) {
            const uint8_t index = in[x];
            if (keyed && index == key)
                continue;
            if (index >= count) {
                out[x] = 0;
                continue;
            }
            const SDL_Color& col = palette->colors[index];
            out[x] = uint32_t(col.r) << 16 | uint32_t(col.g) << 8 | col.b;
        }
    }
}

void copyTrueColour(SDL_Surface* source, cSurface& target, const Clip& c) {
    const bool keyed = source->flags & SDL_SRCCOLORKEY;
    const uint32_t key = source->format->colorkey;
    for (int y = 0; y < c.h; ++y) {
        const uint32_t* in = reinterpret_cast<const uint32_t*>(sourceRow(source, c.sourceY + y)) + c.sourceX;
        uint32_t* out = target.row(c.targetY + y) + c.targetX;
        // Without a key each row is copied whole; with one, only pixels differing from the key are
        // written.
        if (!keyed) {
            std::copy(in, in + c.w, out);
            continue;
        }
        for (int x = 0; x < c.w; ++x)
            if (in[x] != key)
                out[x] = in[x];
    }
}

// Rounds up for positive a and b: ceilDiv(7, 2) is 4.
int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

} // namespace

namespace {

void checkSize(int width, int height) {
    // Checked before anything is allocated, so a bad size throws with the requested dimensions.
    if (width < 0 || height < 0 || width > cSurface::maxSide || height > cSurface::maxSide)
        throw std::runtime_error("cSurface: cannot make a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
}

SDL_Surface* checked(SDL_Surface* s) {
    if (!s)
        throw std::runtime_error(std::string("cSurface: cannot make a picture: ") + SDL_GetError());
    return s;
}

} // namespace

SDL_Surface* createSurface32(int width, int height) {
    checkSize(width, height);
    return checked(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0, 0, 0, 0));
}

void cSurface::FreePixels::operator()(void* p) const {
    std::free(p);
}

cSurface::cSurface(int width, int height) {
    checkSize(width, height);
    // Asking for one element more keeps the request non-empty even for a 0-sided picture; calloc
    // zeroes the block, so the picture starts black.
    mPixels.reset(static_cast<uint32_t*>(std::calloc(size_t(width) * height + 1, sizeof(uint32_t))));
    if (!mPixels)
        throw std::runtime_error("cSurface: out of memory for the picture");
    // SDL wraps the owned block with a pitch of width x 4. The destructor frees this SDL surface
    // in its body, before the mPixels member releases the block it points into.
    surface = checked(SDL_CreateRGBSurfaceFrom(mPixels.get(), width, height, 32, width * 4, 0, 0, 0, 0));
}

cSurface::~cSurface() {
    SDL_FreeSurface(surface);
    freeScaled();
}

void cSurface::fill(uint32_t colour) {
    fillRect(0, 0, width(), height(), colour);
}

void cSurface::fillRect(int x, int y, int w, int h, uint32_t colour) {
    const Clip c = clip(w, h, width(), height(), x, y);
    // Set even when the clip is empty, so any fill request makes getScaled rescale.
    changed = true;
    if (c.empty())
        return;
    for (int r = 0; r < c.h; ++r) {
        uint32_t* out = row(c.targetY + r) + c.targetX;
        std::fill(out, out + c.w, colour);
    }
}

void cSurface::setColourKey(uint32_t key) {
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, key);
}

SDL_Surface* cSurface::getScaled(int factor) {
    // The visible size here is the whole enlarged picture, so scaledSourceSide gives at least the
    // full width and height, and the min in the other overload caps them to the picture.
    return getScaled(factor, factor * width(), factor * height());
}

SDL_Surface* cSurface::getScaled(int factor, int visibleWidth, int visibleHeight) {
    // Factors outside 2..4 have no scaler: the unscaled surface is returned and the cache is left
    // as it was.
    if (factor < 2 || factor > 4)
        return surface;
    // Example: factor 3 and a visible width of 100 on a 500-pixel picture: ceilDiv(100, 3) is 34,
    // plus the margin makes 36 columns, so `scaled` is 108 pixels wide rather than 1500.
    const int columns = std::min(width(), scaledSourceSide(visibleWidth, factor));
    const int rows = std::min(height(), scaledSourceSide(visibleHeight, factor));
    // A new factor or source extent frees and reallocates the cache and sets `changed` to force a
    // rescale into the fresh surface.
    if (!scaled || factor != mScaledFactor || columns != mScaledColumns || rows != mScaledRows) {
        freeScaled();
        scaled = createSurface32(factor * columns, factor * rows);
        mScaledFactor = factor;
        mScaledColumns = columns;
        mScaledRows = rows;
        changed = true;
    }
    if (!changed)
        return scaled;
    // Cleared before scaling, so any later draw marks the cache stale again.
    changed = false;
    SDL_SetColorKey(scaled, SDL_SRCCOLORKEY, 0);
    // Reads only the top-left columns x rows of the source, 4 bytes per pixel, stepping by each
    // surface's own pitch.
    scale::scaleImage(factor, scaled->pixels, scaled->pitch, surface->pixels, surface->pitch, 4, columns, rows);
    return scaled;
}

// Two source pixels beyond the visible ones are enough for every factor:
// Scale4x reads one neighbour of a neighbour.
int cSurface::scaledSourceSide(int visible, int factor) {
    const int margin = 2;
    // A negative visible size counts as 0 and a factor below 1 as 1, so the result is never below
    // the margin.
    return ceilDiv(std::max(visible, 0), std::max(factor, 1)) + margin;
}

void cSurface::freeScaled() {
    if (scaled)
        SDL_FreeSurface(scaled);
    // Nulled so that a later call, or the destructor after a rebuild, does not free the same
    // surface twice.
    scaled = nullptr;
}

void blitSurface(const cSurface* source, cSurface& target, int x, int y) {
    if (source)
        blitSdlSurface(source->surface, target, x, y);
}

void blitSdlSurface(SDL_Surface* source, cSurface& target, int x, int y) {
    if (!source)
        return;
    // Marked changed before clipping, as fillRect does, so even a copy that lands nowhere makes
    // getScaled rescale.
    target.changed = true;
    const Clip c = clip(source->w, source->h, target.width(), target.height(), x, y);
    if (c.empty())
        return;
    // The source stays locked until this function returns.
    PixelLock lock(source);
    if (source->format->BytesPerPixel == 1)
        copyPaletted(source, target, c);
    else if (isTrueColour(source->format))
        copyTrueColour(source, target, c);
    else {
        // The clipped width and height are no larger than the target's sides, which checkSize
        // keeps within maxSide.
        SDL_Rect from{Sint16(c.sourceX), Sint16(c.sourceY), Uint16(c.w), Uint16(c.h)};
        SDL_Rect to{Sint16(c.targetX), Sint16(c.targetY), 0, 0};
        // Called only to clear the target's untouched flag, since SDL writes into its pixels
        // directly.
        target.row(0);
        SDL_BlitSurface(source, &from, target.surface, &to);
    }
}
