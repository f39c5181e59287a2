#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

class cGameExe;
class cMapGrid;
class cObject;

// What the playfield and minimap renderers need from the rest of the editor:
// the game's graphics and tables, the scenario being edited and the
// view settings. The editor session answers it; tests answer
// it with small synthetic pictures and tables.
class cRenderContext {
public:
    virtual ~cRenderContext() = default;

    // The cached 8-bit 16 x 16 terrain tile, or null. Owned by the resources;
    // the renderer may change its palette.
    virtual SDL_Surface* tile(uint16_t tile) = 0;
    // The cached 8-bit shape (mirrored left-right when asked), or null.
    virtual SDL_Surface* shape(uint16_t shape, bool mirrored) = 0;
    // The shape number of the first frame of "UNITS2.SHP": the builds number
    // the shapes differently, and some turrets are recognised by their frame
    // within that file.
    virtual uint16_t units2FirstShape() = 0;
    virtual const cGameExe& exe() = 0;
    // The game palette (256 colours).
    virtual const std::vector<SDL_Color>& gamePalette() = 0;

    // The scenario's grid; null while there is none.
    virtual cMapGrid* grid() = 0;
    // The scenario's "MapScale", "TacticalPos" and "CursorPos" values.
    virtual uint16_t mapScale() = 0;
    virtual uint16_t tacticalPos() = 0;
    virtual uint16_t cursorPos() = 0;

    // Cells across and down that the panel shows.
    virtual int viewColumns() = 0;
    virtual int viewRows() = 0;
    // The object waiting to be placed (off the map), or null.
    virtual cObject* placeObject() = 0;
    // Whether the waiting object may be placed with its top-left cell there.
    virtual bool placementAllowed(uint16_t) { return true; }
    // The selected units and structures; none by default.
    virtual std::vector<const cObject*> selectedObjects() { return {}; }
};
