/*
 * Resets the global gAppState to a fresh scenario built from a seed.
 */
#include "app/newScenarioFromSeed.h"

#include "render/cAppRenderContext.h"
#include "render/cScreenPlayfield.h"
#include "resources/cResources.h"
#include "scenario/cAppState.h"
#include "scenario/cScenario.h"
#include "scenario/cTextValue.h"

void newScenarioFromSeed(const std::string& seedText)
{
    gAppState->clearHouses();
    gAppState->scenario = std::make_shared<cScenario>();
    gAppState->scenario->seed = cTextValue::toInt(seedText);
    // Renderers are made when no playfield exists yet, because the lines below write through the
    // playfield pointer.
    if (!gAppState->playfield)
        cAppRenderContext::renewRenderers(*gAppState);
    gAppState->playfield->terrainDirty = true;
    gAppState->scenario->buildMap();
    gAppState->playfield->playArea = gAppState->resources->gameExe->mapScale(0);
    gAppState->playfield->setSelectedCell(0);
}
