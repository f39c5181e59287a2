#include "render/cSurface.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A picture with edges everywhere, the scaler's slowest case.
void scribble(cSurface& s) {
    std::mt19937 rng(1);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.row(y)[x] = rng() % 4 * 0x404040;
}

// The panel's enlargement of a 1280 x 1024 picture at zoom 2 to 4: the
// whole picture (second argument 0), or only the part a 1280 x 1024 panel
// shows (1).
void enlargePicture(benchmark::State& state) {
    const int factor = int(state.range(0));
    const bool visibleOnly = state.range(1) != 0;
    cSurface s(1280, 1024);
    scribble(s);
    for (auto _ : state) {
        s.changed = true;
        benchmark::DoNotOptimize(visibleOnly ? s.getScaled(factor, 1280, 1024) : s.getScaled(factor));
    }
}
BENCHMARK(enlargePicture)->ArgsProduct({{2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
