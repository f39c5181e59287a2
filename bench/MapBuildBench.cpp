#include "fixtures/GameLandscape.h"
#include "model/cMapGenerator.h"
#include "model/cMapGrid.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The generator's tables from the game folder named by HALVEX_GAME_DATA, or
// from the made-up demo data set when there is none.
const cLandscapeTables& landscapeTables() {
    static const cLandscapeTables tables = [] {
        const char* real = std::getenv("HALVEX_GAME_DATA");
        return real ? fixtures::landscapeTablesFromFolder(real) : fixtures::demoLandscapeTables();
    }();
    return tables;
}

// The terrain alone, over a spread of seeds.
void generateMap(benchmark::State& state) {
    cMapGenerator generator(landscapeTables());
    int seed = 0;
    for (auto _ : state) {
        generator.generate(seed);
        seed = (seed + 7919) & 0xFFFF;
        benchmark::DoNotOptimize(generator.map().data());
    }
}
BENCHMARK(generateMap)->Unit(benchmark::kMicrosecond);

// A whole rebuild of a scenario's grid as a load or an edit makes it: the
// terrain, three spice fields, two blooms and a special cell.
void buildMapWithLists(benchmark::State& state) {
    cMapGenerator generator(landscapeTables());
    cMapGrid grid(landscapeTables());
    int seed = 0;
    for (auto _ : state) {
        grid.build(generator, seed, "1000,2000,3000", "500,600", "700");
        seed = (seed + 7919) & 0xFFFF;
        benchmark::DoNotOptimize(grid[0].tile);
    }
}
BENCHMARK(buildMapWithLists)->Unit(benchmark::kMicrosecond);

} // namespace
