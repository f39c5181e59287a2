#include "fixtures/DemoDataSet.h"
#include "fixtures/TempDir.h"
#include "resources/cResources.h"
#include "game/cGameExe.h"
#include "game/cLandscapeTables.h"
#include "model/cMapGenerator.h"
#include "model/cMapGrid.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// The generator's tables from the game folder named by HALVEX_GAME_DATA, or
// from the made-up demo data set when there is none.
const cLandscapeTables& landscapeTables() {
    static const std::unique_ptr<cLandscapeTables> tables = [] {
        TempDir demo;
        std::string folder = demo.path().string();
        if (const char* real = std::getenv("HALVEX_GAME_DATA"))
            folder = real;
        else
            DemoDataSet::write(demo.path());
        cResources resources(folder);
        cGameExe exe(resources.readDataFile("DUNE2.EXE", true));
        exe.matchVersion();
        resources.mountGamePaks();
        const std::string iconMap = resources.readPakFile("ICON.MAP").value();
        const std::vector<uint8_t> words(iconMap.begin(), iconMap.end());
        return std::make_unique<cLandscapeTables>(
            cLandscapeTables::fromGame(exe, formats::ByteReader(words, "ICON.MAP")));
    }();
    return *tables;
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
