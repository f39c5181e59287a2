/*
 * Gives renderers what they draw from: tiles, shapes, palette and game data from the loaded
 * resources, plus the grid, the view settings and the pending object from the application state.
 * The scenario values read as 0 when no scenario is loaded. install makes one context for the
 * application, and renewRenderers makes a new playfield and minimap bound to it. placePendingAt
 * turns the pending object into a real unit or structure through the scenario's edit.
 */
#include "render/cAppRenderContext.h"

#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "resources/cResources.h"
#include "scenario/cAppState.h"
#include "scenario/cHouse.h"
#include "scenario/cObject.h"
#include "scenario/cScenario.h"

namespace {

constexpr uint16_t newObjectHealth = 256;
constexpr uint8_t newUnitAngle = 64;

} // namespace

cAppRenderContext::cAppRenderContext(cAppState& app) : mApp(app) {}

void cAppRenderContext::install(cAppState& app) {
    // Leaves an existing context in place, so repeated calls share one.
    if (!app.renderContext)
        app.renderContext = std::make_shared<cAppRenderContext>(app);
}

void cAppRenderContext::renewRenderers(cAppState& app) {
    install(app);
    // Each call replaces both renderers with new ones bound to the same context.
    app.playfield = std::make_shared<cScreenPlayfield>(*app.renderContext);
    app.minimap = std::make_shared<cMinimap>(*app.renderContext);
}

SDL_Surface* cAppRenderContext::tile(uint16_t tile) {
    return mApp.resources->getTile(tile);
}

SDL_Surface* cAppRenderContext::shape(uint16_t shape, bool mirrored) {
    return mApp.resources->getShape(shape, mirrored ? 1 : 0);
}

uint16_t cAppRenderContext::units2FirstShape() {
    for (const cResources::ShapeFile& file : mApp.resources->shapeFiles)
        if (file.name == "UNITS2.SHP")
            return file.first;
    // Returned when no shape file of that name is loaded.
    return 0xFFFF;
}

const cGameExe& cAppRenderContext::exe() {
    return *mApp.resources->gameExe;
}

const std::vector<SDL_Color>& cAppRenderContext::gamePalette() {
    return mApp.resources->palette;
}

cMapGrid* cAppRenderContext::grid() {
    return mApp.grid();
}

uint16_t cAppRenderContext::mapScale() {
    // Returns 0 when no scenario is loaded, as do tacticalPos and cursorPos; setting the tactical
    // position is then ignored.
    return mApp.scenario ? uint16_t(mApp.scenario->mapScale) : 0;
}

uint16_t cAppRenderContext::tacticalPos() {
    return mApp.scenario ? uint16_t(mApp.scenario->tacticalPos) : 0;
}

void cAppRenderContext::setTacticalPos(uint16_t position) {
    if (mApp.scenario)
        mApp.scenario->tacticalPos = position;
}

uint16_t cAppRenderContext::cursorPos() {
    return mApp.scenario ? uint16_t(mApp.scenario->cursorPos) : 0;
}

int cAppRenderContext::viewColumns() {
    return mApp.viewColumns;
}

int cAppRenderContext::viewRows() {
    return mApp.viewRows;
}

cObject* cAppRenderContext::placeObject() {
    return mApp.placeObject.get();
}

void cAppRenderContext::placePendingAt(uint16_t position) {
    // Taking the pending object first clears it from the application even when nothing is placed.
    // A new object is added from its type and owner, and the pending one is freed on return.
    std::unique_ptr<cObject> pending = std::move(mApp.placeObject);
    if (!pending || !pending->owner || !mApp.scenario)
        return;
    cHouse& house = *pending->owner;
    const uint16_t type = pending->typeIndex;
    const bool structure = pending->isStructure();
    // The Area Guard action is looked up only for units.
    const uint16_t areaGuard = structure ? 0 : mApp.resources->findActionType("Area Guard");
    // Adds the object inside the scenario's edit, with health 256 and, for a unit, facing 64.
    mApp.scenario->edit([&](cScenario&) {
        if (structure)
            house.addStructure(type, newObjectHealth, position);
        else
            house.addUnit(type, newObjectHealth, position, newUnitAngle, areaGuard);
    });
}
