#include "fixtures/RenderWorld.h"
#include "render/cScreenPlayfield.h"
#include "render/cSurface.h"
#include "scenario/cUnit.h"

#include <benchmark/benchmark.h>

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

// One paint of a 1280 x 1024 panel at the zoom given: a fresh picture of the
// panel's size, composed by the playfield (terrain layer cached, unit layer
// rebuilt) and enlarged as far as it is seen.
void paintPanel(benchmark::State& state) {
    const int zoom = int(state.range(0));
    auto world = busyWorld();
    world->columns = panelWidth / zoom / 16 + 1;
    world->rows = panelHeight / zoom / 16 + 1;
    cScreenPlayfield playfield(*world);
    playfield.width = panelWidth;
    playfield.height = panelHeight;
    for (auto _ : state) {
        cSurface picture(panelWidth, panelHeight);
        playfield.draw(picture);
        benchmark::DoNotOptimize(zoom >= 2 ? picture.getScaled(zoom, panelWidth, panelHeight) : picture.surface);
    }
}
BENCHMARK(paintPanel)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

} // namespace
