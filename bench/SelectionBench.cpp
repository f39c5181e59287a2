#include "edit/cClipboardText.h"
#include "edit/cEdit.h"
#include "edit/cPlacementGroup.h"
#include "edit/objectIdsWhere.h"
#include "fixtures/GameState.h"
#include "game/cGameNames.h"
#include "model/cMapGrid.h"
#include "model/cScenario.h"
#include "render/cScreenPlayfield.h"
#include "render/cSessionRenderContext.h"
#include "render/cSurface.h"
#include "render/placementOutlines.h"
#include "session/cGameData.h"
#include "session/cSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kPanelWidth = 1280;
constexpr int kPanelHeight = 1024;
constexpr int kZoom = 4;
// 500 Tanks in a block of 25 x 20 cells from column 10, row 10.
constexpr int kBlockLeft = 10;
constexpr int kBlockTop = 10;
constexpr int kBlockWidth = 25;
constexpr int kBlockHeight = 20;

cPlacementGroup tankBlock(const cGameNames& names) {
    std::vector<cPlacement> tanks;
    const uint16_t tank = static_cast<uint16_t>(names.unitType("Tank").value_or(0));
    for (int row = 0; row < kBlockHeight; ++row)
        for (int column = 0; column < kBlockWidth; ++column)
            tanks.push_back({cObject::Kind::Unit, tank, 1, static_cast<uint16_t>(row * cMapGrid::side + column)});
    return cPlacementGroup(std::move(tanks));
}

uint16_t cellAt(int column, int row) { return static_cast<uint16_t>(row * cMapGrid::side + column); }

// One step of the select tool on 500 objects as the editor makes it: the
// rubber band from the block's corner to the far one selects them, the
// drag's outlines show where they land, the move is applied (one step of the
// history) and the 1280 x 1024 panel is composed at zoom 4 with every
// selected object outlined. The block goes a cell right, then back.
void rubberBandMoveAndRepaint(benchmark::State& state) {
    fixtures::GameState game;
    cSession& session = game.session();
    const cGameNames& names = game.game().names();
    session.apply(cPasteObjects{tankBlock(names).at(cellAt(kBlockLeft, kBlockTop))});
    session.viewColumns = kPanelWidth / kZoom / 16 + 1;
    session.viewRows = kPanelHeight / kZoom / 16 + 1;
    cSessionRenderContext context(session);
    cScreenPlayfield playfield(context);
    playfield.width = kPanelWidth;
    playfield.height = kPanelHeight;
    playfield.setView(kBlockLeft, kBlockTop);
    cSurface frame(cSurface::scaledSourceSide(kPanelWidth, kZoom), cSurface::scaledSourceSide(kPanelHeight, kZoom));
    int step = 1;
    int left = kBlockLeft;
    for (auto _ : state) {
        const int right = left + kBlockWidth - 1;
        const int bottom = kBlockTop + kBlockHeight - 1;
        session.select(objectIdsWhere(session.document(), [&](const cObject& object) {
            const int column = object.position % cMapGrid::side;
            const int row = object.position / cMapGrid::side;
            return column >= left && column <= right && row >= kBlockTop && row <= bottom;
        }));
        const cMoveObjects move{session.selection(), step, 0};
        std::vector<cPlacement> landing;
        for (const cObjectId id : move.ids) {
            cPlacement placement = cPlacementGroup::placementOf(*session.document().findObject(id));
            placement.position = move.destination(*session.document().findObject(id));
            landing.push_back(placement);
        }
        const std::vector<cMapOutline> outlines = placementOutlines(session.document(), names, landing, move.ids);
        session.apply(move);
        playfield.invalidate();
        playfield.draw(frame);
        playfield.drawOutlines(frame, outlines);
        benchmark::DoNotOptimize(frame.getScaled(kZoom, kPanelWidth, kPanelHeight));
        left += step;
        step = -step;
    }
    state.counters["objects"] = static_cast<double>(session.selection().size());
}
BENCHMARK(rubberBandMoveAndRepaint)->Unit(benchmark::kMillisecond);

// Pasting 500 objects from the clipboard's text: read, checked by the
// placement rule and made as one step; taken back outside the timing.
void paste500Objects(benchmark::State& state) {
    fixtures::GameState game;
    cSession& session = game.session();
    const cGameNames& names = game.game().names();
    const std::string text = cClipboardText(names).write(tankBlock(names));
    for (auto _ : state) {
        const cClipboardText::Reading reading = cClipboardText(names).read(text);
        session.apply(cPasteObjects{reading.group.at(cellAt(kBlockLeft, kBlockTop))});
        state.PauseTiming();
        state.counters["made"] =
            static_cast<double>(objectIdsWhere(session.document(), [](const cObject&) { return true; }).size());
        session.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(paste500Objects)->Unit(benchmark::kMillisecond);

} // namespace
