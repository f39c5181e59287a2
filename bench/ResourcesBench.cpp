#include "fixtures/DemoDataSet.h"
#include "fixtures/TempDir.h"
#include "resources/cResources.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// The game's own folder when HALVEX_GAME_DATA names one, else the made-up demo set.
std::string dataFolder(const TempDir& dir) {
    if (const char* game = std::getenv("HALVEX_GAME_DATA")) return game;
    DemoDataSet::write(dir.path());
    return dir.path().string();
}

// The whole start-up load: executable, archives, palette, tile set, the shape files' frame tables.
void BM_ResourcesLoad(benchmark::State& state) {
    TempDir dir;
    std::string folder = dataFolder(dir);
    for (auto _ : state) {
        cResources resources(folder);
        if (resources.load()) throw std::runtime_error("the data folder does not load");
        benchmark::DoNotOptimize(resources.shapeCount());
    }
}
BENCHMARK(BM_ResourcesLoad)->Unit(benchmark::kMillisecond);

// A mirrored shape asked for again: a cache hit, as every frame of drawing does.
void BM_MirroredShapeCached(benchmark::State& state) {
    TempDir dir;
    cResources resources(dataFolder(dir));
    if (resources.load()) throw std::runtime_error("the data folder does not load");
    uint16_t count = static_cast<uint16_t>(resources.shapeCount());
    for (uint16_t n = 0; n < count; ++n) resources.getShape(n, 1);
    uint16_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resources.getShape(n, 1));
        n = static_cast<uint16_t>((n + 1) % count);
    }
}
BENCHMARK(BM_MirroredShapeCached);

} // namespace
