#include "fuzz/fuzzGame.h"
#include "model/cScenario.h"
#include "render/cMinimap.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderers.h"
#include "render/cSurface.h"
#include "session/cSession.h"

// A fuzzed scenario opened in the session and drawn as the editor draws it:
// the playfield at its view, then scrolled to the far corner, and the minimap.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cSession& session = fuzzGame().session();
    cLoadedScenario loaded = fuzzLoad(std::vector<uint8_t>(data, data + size), cScenarioSource::Kind::IniFile);
    session.replaceDocument(std::move(loaded.scenario), cScenarioSource{cScenarioSource::Kind::IniFile, "fuzz.ini"},
                            std::move(loaded.warnings));
    cSessionRenderers renderers(session);
    cScreenPlayfield& playfield = renderers.playfield();
    playfield.width = 320;
    playfield.height = 200;
    cSurface view(playfield.width, playfield.height);
    playfield.draw(view);
    playfield.setView(64 * cScreenPlayfield::cellSize, 64 * cScreenPlayfield::cellSize);
    playfield.draw(view);
    cSurface small(cMinimap::side, cMinimap::side);
    renderers.minimap().draw(small, playfield);
    return 0;
}
