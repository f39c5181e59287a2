#include "fixtures/GameState.h"
#include "render/wholeMapPicture.h"
#include "session/cSession.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// SCENO021 of the game folder named by HALVEX_GAME_DATA (a 62 x 62 play
// area, sandworms, two bases), or the demo set's largest play area.
std::unique_ptr<fixtures::GameState> openScenario() {
    const std::optional<std::string> real = fixtures::GameState::realGameData();
    auto state = real ? std::make_unique<fixtures::GameState>(*real) : std::make_unique<fixtures::GameState>();
    state->session().open({cScenarioSource::Kind::GameArchive, real ? "SCENO021.INI" : "SCENA002.INI"});
    return state;
}

// What halvex-cli render and the editor's Export Picture do after loading:
// compose the play area, enlarge it and encode the PNG, at zoom 1 to 4.
void BM_WholeMapPicture(benchmark::State& state) {
    const std::unique_ptr<fixtures::GameState> game = openScenario();
    const int zoom = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(wholeMapPicture(game->session(), zoom));
}
BENCHMARK(BM_WholeMapPicture)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

} // namespace
