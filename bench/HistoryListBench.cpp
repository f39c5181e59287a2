// The history list's rows with the 1,000 steps the history keeps: what the
// list builds when it opens and after every step (it then reads the text of
// the rows it shows). The rows only name steps, so the made-up demo scenario
// times the same as the game's.
#include "edit/cEdit.h"
#include "edit/cHistoryRows.h"
#include "session/cSession.h"

#include "fixtures/GameState.h"

#include <benchmark/benchmark.h>

namespace {

void BM_HistoryListOfAThousandSteps(benchmark::State& state) {
    fixtures::GameState game;
    cSession& session = game.session();
    for (int step = 1; step <= static_cast<int>(cEditHistory::depth); ++step)
        session.apply(cSetBasics{step});
    session.jumpTo(cEditHistory::depth / 2);
    size_t characters = 0;
    for (auto _ : state) {
        const cHistoryRows rows(session.history());
        for (size_t row = 0; row < rows.size(); ++row)
            characters += rows.text(row).size();
    }
    benchmark::DoNotOptimize(characters);
}
BENCHMARK(BM_HistoryListOfAThousandSteps)->Unit(benchmark::kMicrosecond);

} // namespace
