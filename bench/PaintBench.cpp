#include "edit/cEdit.h"
#include "model/cScenario.h"
#include "fixtures/GameState.h"
#include "fixtures/RenderWorld.h"
#include "render/cSessionRenderContext.h"
#include "render/cScreenPlayfield.h"
#include "session/cSession.h"
#include "render/cSurface.h"
#include "model/cUnit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

constexpr int panelWidth = 1280;
constexpr int panelHeight = 1024;

// A busy synthetic map: every cell a different tile, a unit with body and
// turret on every fifth cell.
std::unique_ptr<fixtures::RenderWorld> busyWorld() {
    ExeImageBuilder b;
    b.unit(0, {"Tank", "", 0, 0, 0, 200, 300, 1});
    auto world = std::make_unique<fixtures::RenderWorld>(b);
    world->addShape(200, 16, 16, 30);
    world->addShape(300, 10, 10, 40);
    std::mt19937 rng(5);
    for (uint16_t p = 0; p < 4096; ++p)
        world->map[p].tile = uint16_t(rng() % 200);
    for (uint16_t p = 0; p < 4096; p += 5)
        world->house(0).addUnit(0, 256, p, uint8_t(rng()), 0);
    world->tactical = 1 * 64 + 1;
    return world;
}

// The panel's frame as the editor keeps it: a picture of the part of the
// panel that enlarging reads, and its enlarged copy, both made once and drawn
// over on every paint. A fresh picture and enlarged surface per paint would
// time the allocator and page faults rather than the drawing.
cSurface panelFrame(int zoom) {
    return cSurface(std::min(panelWidth, cSurface::scaledSourceSide(panelWidth, zoom)),
                    std::min(panelHeight, cSurface::scaledSourceSide(panelHeight, zoom)));
}

SDL_Surface* paintOnce(cScreenPlayfield& playfield, cSurface& frame, int zoom) {
    playfield.draw(frame);
    return frame.getScaled(zoom, panelWidth, panelHeight);
}

// One paint of a 1280 x 1024 panel at the zoom given, composed by the
// playfield (terrain layer cached, units drawn again) and enlarged as far as
// it is seen. The first paint, which makes the frame's enlarged copy, stays
// outside the timing.
void paint(benchmark::State& state, cScreenPlayfield& playfield, int zoom) {
    playfield.width = panelWidth;
    playfield.height = panelHeight;
    cSurface frame = panelFrame(zoom);
    paintOnce(playfield, frame, zoom);
    for (auto _ : state)
        benchmark::DoNotOptimize(paintOnce(playfield, frame, zoom));
}

void paintBusyMap(benchmark::State& state) {
    const int zoom = int(state.range(0));
    auto world = busyWorld();
    world->columns = panelWidth / zoom / 16 + 1;
    world->rows = panelHeight / zoom / 16 + 1;
    cScreenPlayfield playfield(*world);
    paint(state, playfield, zoom);
}
BENCHMARK(paintBusyMap)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// The game's last Harkonnen mission, its busiest map, seen from the top-left
// corner of its play area; needs HALVEX_GAME_DATA.
void paintGameScenario(benchmark::State& state) {
    const std::optional<std::string> data = fixtures::GameState::realGameData();
    if (!data) {
        state.SkipWithError("HALVEX_GAME_DATA not set");
        return;
    }
    const int zoom = int(state.range(0));
    fixtures::GameState game(*data);
    cSession& session = game.session();
    session.open({cScenarioSource::Kind::GameArchive, "SCENH022.INI"});
    session.viewColumns = panelWidth / zoom / 16 + 1;
    session.viewRows = panelHeight / zoom / 16 + 1;
    cSessionRenderContext context(session);
    cScreenPlayfield playfield(context);
    playfield.setView(playfield.playArea().x, playfield.playArea().y);
    paint(state, playfield, zoom);
}
BENCHMARK(paintGameScenario)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// What the select tool does with a click on the cell.
void selectTopObject(cSession& session, uint16_t cell) {
    const std::vector<cObject*> objects = session.document().objectsAt(cell);
    session.select(objects.empty() ? std::vector<cObjectId>{} : std::vector<cObjectId>{objects.front()->id});
}

// What a click on SCENH022 at zoom 4 costs before the panel's picture is
// shown: the selection moves between two cells (range 0), or a unit is
// placed and its terrain layer drawn anew (range 1; the unit is deleted again
// outside the timing), then the whole 1280 x 1024 paint.
void clickAndRepaintGameScenario(benchmark::State& state) {
    const std::optional<std::string> data = fixtures::GameState::realGameData();
    if (!data) {
        state.SkipWithError("HALVEX_GAME_DATA not set");
        return;
    }
    constexpr int zoom = 4;
    const bool places = state.range(0) == 1;
    fixtures::GameState game(*data);
    cSession& session = game.session();
    session.open({cScenarioSource::Kind::GameArchive, "SCENH022.INI"});
    session.viewColumns = panelWidth / zoom / 16 + 1;
    session.viewRows = panelHeight / zoom / 16 + 1;
    cSessionRenderContext context(session);
    cScreenPlayfield playfield(context);
    playfield.width = panelWidth;
    playfield.height = panelHeight;
    playfield.setView(playfield.playArea().x + 20, playfield.playArea().y + 20);
    const uint16_t cells[] = {uint16_t((playfield.viewY + 3) * 64 + playfield.viewX + 3),
                              uint16_t((playfield.viewY + 5) * 64 + playfield.viewX + 6)};
    if (places)
        session.choosePending(cObject::Kind::Unit, 9);
    cSurface frame = panelFrame(zoom);
    paintOnce(playfield, frame, zoom);
    int turn = 0;
    for (auto _ : state) {
        const uint16_t cell = cells[turn++ % 2];
        if (places) {
            session.apply(cPlaceObjects{{*session.pendingPlacement(cell)}});
            playfield.invalidate();
        } else {
            selectTopObject(session, cell);
        }
        benchmark::DoNotOptimize(paintOnce(playfield, frame, zoom));
        if (places) {
            state.PauseTiming();
            selectTopObject(session, cell);
            session.apply(cDeleteObjects{session.selection()});
            state.ResumeTiming();
        }
    }
}
BENCHMARK(clickAndRepaintGameScenario)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
