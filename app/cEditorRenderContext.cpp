/*
 * Adapts the shared cAppState to the cRenderContext interface of the playfield and minimap
 * renderers. Each override reads or writes one part of the state, mostly its resources or its
 * scenario. install attaches a single context to the state, renewRenderers builds fresh renderers
 * on it, and placePendingAt turns the waiting object into a unit or structure of its owner.
 */
#include "app/cEditorRenderContext.h"

#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "resources/cResources.h"
#include "scenario/cAppState.h"
#include "scenario/cHouse.h"
#include "scenario/cObject.h"
#include "scenario/cScenario.h"

namespace {

// Health that placePendingAt hands to the owner for every object it adds.
constexpr uint16_t kPlacedHealth = 256;
// Angle that placePendingAt gives every unit it adds; structures get none.
constexpr uint8_t kPlacedAngle = 64;

} // namespace

cEditorRenderContext::cEditorRenderContext(cAppState& state) : mState(state) {}

void cEditorRenderContext::install(cAppState& state)
{
    // Set only when missing, so repeated calls keep the first context that existing renderers
    // refer to.
    if (!state.renderContext)
        state.renderContext = std::make_shared<cEditorRenderContext>(state);
}

void cEditorRenderContext::renewRenderers(cAppState& state)
{
    install(state);
    // Both renderers take the context by reference, which is why install has to run first.
    state.playfield = std::make_shared<cScreenPlayfield>(*state.renderContext);
    state.minimap = std::make_shared<cMinimap>(*state.renderContext);
}

SDL_Surface* cEditorRenderContext::tile(uint16_t tile)
{
    return mState.resources->getTile(tile);
}

SDL_Surface* cEditorRenderContext::shape(uint16_t shape, bool mirrored)
{
    return mState.resources->getShape(shape, mirrored ? 1 : 0);
}

uint16_t cEditorRenderContext::units2FirstShape()
{
    // Searches the loaded shape files by name and gives 0 when UNITS2.SHP is not among them.
    for (const cResources::ShapeFile& file : mState.resources->shapeFiles)
        if (file.name == "UNITS2.SHP")
            return file.first;
    return 0;
}

const cGameExe& cEditorRenderContext::exe()
{
    return *mState.resources->gameExe;
}

const std::vector<SDL_Color>& cEditorRenderContext::gamePalette()
{
    return mState.resources->palette;
}

cMapGrid* cEditorRenderContext::grid()
{
    return mState.grid();
}

uint16_t cEditorRenderContext::mapScale()
{
    // With no scenario these map getters read 0, and setTacticalPos below does nothing.
    return mState.scenario ? static_cast<uint16_t>(mState.scenario->mapScale) : 0;
}

uint16_t cEditorRenderContext::tacticalPos()
{
    return mState.scenario ? static_cast<uint16_t>(mState.scenario->tacticalPos) : 0;
}

void cEditorRenderContext::setTacticalPos(uint16_t position)
{
    if (mState.scenario)
        mState.scenario->tacticalPos = position;
}

uint16_t cEditorRenderContext::cursorPos()
{
    return mState.scenario ? static_cast<uint16_t>(mState.scenario->cursorPos) : 0;
}

int cEditorRenderContext::viewColumns()
{
    return mState.viewColumns;
}

int cEditorRenderContext::viewRows()
{
    return mState.viewRows;
}

cObject* cEditorRenderContext::placeObject()
{
    return mState.placeObject.get();
}

void cEditorRenderContext::placePendingAt(uint16_t position)
{
    cObject* pending = mState.placeObject.get();
    // No waiting object means nothing is placed.
    if (!pending)
        return;
    // A structure gets only health and position; a unit also gets the angle and the action type
    // found by the name "Area Guard".
    if (pending->isStructure())
        pending->owner->addStructure(pending->typeIndex, kPlacedHealth, position);
    else
        pending->owner->addUnit(pending->typeIndex, kPlacedHealth, position, kPlacedAngle,
                                mState.resources->findActionType("Area Guard"));
    // Cleared after the add, so one pending object is placed only once.
    mState.placeObject.reset();
}
