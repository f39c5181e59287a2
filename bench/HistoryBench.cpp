// The edit history on the biggest of the game's scenarios (SCENH022, from
// HALVEX_GAME_DATA): recording a step, undoing or redoing one with the
// renderers told (what the frame's repaint request follows), the memory
// that 1,000 placed units take in the history, and the check of the game's
// limits that follows every edit.
#include "edit/cEdit.h"
#include "edit/cScenarioChecker.h"
#include "model/cHouse.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "model/cUnit.h"
#include "render/cSessionRenderers.h"
#include "session/cGameData.h"
#include "session/cSession.h"

#include "fixtures/GameState.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr uint16_t kTank = 9;
// The number of placements that BM_UndoRedoStep and the memory benchmark make, and so the number
// of free cells they look for.
constexpr int kSteps = 1000;

// The game's folder with SCENH022 open, or null (the benchmark skipped).
std::unique_ptr<fixtures::GameState> biggestScenario(benchmark::State& state) {
    const std::optional<std::string> folder = fixtures::GameState::realGameData();
    if (!folder) {
        state.SkipWithError("HALVEX_GAME_DATA is not set");
        return nullptr;
    }
    auto game = std::make_unique<fixtures::GameState>(*folder);
    game->session().open({cScenarioSource::Kind::GameArchive, "SCENH022.INI"});
    return game;
}

// Free cells of the map, in order.
std::vector<uint16_t> freeCells(const cScenario& scenario, size_t count) {
    std::vector<uint16_t> cells;
    // Scans positions in order and stops at `count` or at the map's end, so a map with fewer free
    // cells gives a shorter list.
    for (int position = 0; position < cScenario::cellCount && cells.size() < count; ++position)
        if (!scenario.grid()[static_cast<uint16_t>(position)].occupant)
            cells.push_back(static_cast<uint16_t>(position));
    return cells;
}

void placeTank(cSession& session, uint16_t cell) {
    session.choosePending(cObject::Kind::Unit, kTank);
    session.apply(cPlaceObjects{{*session.pendingPlacement(cell)}});
}

void removeUnitAt(cSession& session, uint16_t cell) {
    const cObject* occupant = session.document().grid()[cell].occupant;
    // Only a unit is deleted; any other occupant leaves the session as it was.
    if (occupant && occupant->isUnit())
        session.apply(cDeleteObjects{{occupant->id}});
}

void BM_RecordPlaceAndDelete(benchmark::State& state) {
    const std::unique_ptr<fixtures::GameState> game = biggestScenario(state);
    if (!game)
        return;
    cSession& session = game->session();
    // Built before the edits so that every edit is reported to the renderers, as it is in the
    // editor.
    cSessionRenderers renderers(session);
    // The iterations place a tank on this one cell and then delete it, in turn, so each pair of
    // iterations leaves the document as it started.
    const uint16_t cell = freeCells(session.document(), 1).front();
    bool placed = false;
    for (auto _ : state) {
        if (placed)
            removeUnitAt(session, cell);
        else
            placeTank(session, cell);
        placed = !placed;
    }
}
BENCHMARK(BM_RecordPlaceAndDelete)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoStep(benchmark::State& state) {
    const std::unique_ptr<fixtures::GameState> game = biggestScenario(state);
    if (!game)
        return;
    cSession& session = game->session();
    cSessionRenderers renderers(session);
    for (const uint16_t cell : freeCells(session.document(), kSteps))
        placeTank(session, cell);
    // Undoes kSteps / 2 = 500 steps, then redoes 500, and repeats, so the position moves between
    // step 500 and step 1,000 of the placements.
    bool back = true;
    int walked = 0;
    for (auto _ : state) {
        if (back)
            session.undo();
        else
            session.redo();
        if (++walked == kSteps / 2) {
            walked = 0;
            back = !back;
        }
    }
}
BENCHMARK(BM_UndoRedoStep)->Unit(benchmark::kMicrosecond);

void BM_MemoryOfAThousandSteps(benchmark::State& state) {
    const std::unique_ptr<fixtures::GameState> game = biggestScenario(state);
    if (!game)
        return;
    cSession& session = game->session();
    const std::vector<uint16_t> cells = freeCells(session.document(), kSteps);
    size_t bytes = 0;
    size_t held = 0;
    for (auto _ : state) {
        malloc_trim(0);
        // uordblks is the heap's bytes in use, so the difference after the placements is what they
        // and their history steps keep allocated.
        const size_t before = mallinfo2().uordblks;
        for (const uint16_t cell : cells)
            placeTank(session, cell);
        bytes = mallinfo2().uordblks - before;
        held = session.history().bytesHeld();
        state.PauseTiming();
        // Opening the scenario again, outside the timing, restores the map, so the cells found
        // once before the loop are free in every round.
        session.open({cScenarioSource::Kind::GameArchive, "SCENH022.INI"});
        state.ResumeTiming();
    }
    // MB: all the process gained (the document's new objects too);
    // historyMB: what the history's states hold.
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["historyMB"] = static_cast<double>(held) / (1024.0 * 1024.0);
}
// Three rounds; bytes and held are overwritten each round, so the counters report the last one.
BENCHMARK(BM_MemoryOfAThousandSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckGameLimits(benchmark::State& state) {
    const std::unique_ptr<fixtures::GameState> game = biggestScenario(state);
    if (!game)
        return;
    cSession& session = game->session();
    // The checker is built once, so the loop times only the check.
    const cScenarioChecker checker(session.game().names());
    size_t problems = 0;
    for (auto _ : state)
        problems = checker.check(session.document(), session.loadWarnings()).size();
    state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_CheckGameLimits)->Unit(benchmark::kMicrosecond);

} // namespace
