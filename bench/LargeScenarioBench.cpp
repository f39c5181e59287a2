#include "edit/cScenarioChecker.h"
#include "io/cScenarioIniWriter.h"
#include "io/cScenarioLoader.h"
#include "model/cHouse.h"
#include "model/cUnit.h"
#include "model/cScenario.h"
#include "session/cGameData.h"

#include "fixtures/GameState.h"

#include <benchmark/benchmark.h>

namespace {

// A scenario INI of `units` unit lines over the whole map, each about 40 bytes
// (40,000 of them make 1.6 MB).
std::vector<uint8_t> iniWithUnits(int64_t units) {
    std::string text = "[MAP]\r\nSeed=2106\r\n[Harkonnen]\r\nBrain=CPU\r\nMaxUnit=20\r\n[UNITS]\r\n";
    for (int64_t i = 0; i < units; ++i)
        text += "ID" + std::to_string(100000 + i) + "=Harkonnen,Tank,256," + std::to_string(i % 4096) + ",64,Guard\r\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

void appendWord(std::vector<uint8_t>& bytes, uint16_t word) {
    bytes.push_back(uint8_t(word >> 8));
    bytes.push_back(uint8_t(word));
}

// An Amiga stream of `records` unit records after a seed record.
std::vector<uint8_t> amigaWithUnits(int64_t records) {
    std::vector<uint8_t> bytes = {1, 'S'};
    appendWord(bytes, 2106);
    for (int64_t i = 0; i < records; ++i) {
        bytes.push_back(8);
        bytes.push_back(0);
        for (uint16_t word :
             {uint16_t(i % 2), uint16_t(i % 6), uint16_t(256), uint16_t(i % 4096), uint16_t(64), uint16_t(0)})
            appendWord(bytes, word);
    }
    bytes.push_back(0xFF);
    bytes.push_back(0);
    return bytes;
}

void loadRepeatedly(benchmark::State& state, const std::vector<uint8_t>& bytes, cScenarioSource::Kind kind) {
    fixtures::GameState game;
    const cScenarioLoader loader = game.game().loader();
    for (auto _ : state) {
        cLoadedScenario loaded = loader.fromBytes(bytes, kind);
        benchmark::DoNotOptimize(loaded.scenario.get());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

// Loading must stay linear in the number of units: each doubling at most
// 2.2 times the time.
void BM_LoadIniWithManyUnits(benchmark::State& state) {
    loadRepeatedly(state, iniWithUnits(state.range(0)), cScenarioSource::Kind::IniFile);
}
// 10,000 to 80,000 units, each doubling its own row.
void doublingUnitCounts(benchmark::internal::Benchmark* bench) {
    for (int64_t units = 10000; units <= 80000; units *= 2)
        bench->Arg(units);
    bench->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_LoadIniWithManyUnits)->Apply(doublingUnitCounts);

// Saving a file read from INI with one unit moved: linear too.
void BM_SaveIniWithManyUnits(benchmark::State& state) {
    fixtures::GameState game;
    cLoadedScenario loaded = game.game().loader().fromBytes(iniWithUnits(state.range(0)), cScenarioSource::Kind::IniFile);
    loaded.scenario->house(0).units.begin()->second->position = 7;
    const cScenarioIniWriter writer(game.game().names());
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.text(*loaded.scenario, loaded.text.get()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveIniWithManyUnits)->Apply(doublingUnitCounts);

// The whole check of such a file, in which most units stand outside the play
// area and every cell inside is taken: finding each one's nearest free cell
// once took minutes.
void BM_CheckIniWithManyUnits(benchmark::State& state) {
    fixtures::GameState game;
    const cLoadedScenario loaded =
        game.game().loader().fromBytes(iniWithUnits(state.range(0)), cScenarioSource::Kind::IniFile);
    const cScenarioChecker checker(game.game().names(), loaded.text.get(), cCheckTarget{});
    for (auto _ : state)
        benchmark::DoNotOptimize(checker.check(*loaded.scenario, loaded.warnings));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckIniWithManyUnits)->Apply(doublingUnitCounts);

// Hostile shapes near the 4 MB limit: a [CHOAM] of unknown keys, and nothing
// but empty sections. Each must load in well under a second.
std::vector<uint8_t> choamWithUnknownKeys(int64_t keys) {
    std::string text = "[CHOAM]\r\n";
    for (int64_t i = 0; i < keys; ++i)
        text += "Unknown" + std::to_string(i) + "=1\r\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> emptySections(int64_t sections) {
    std::string text;
    for (int64_t i = 0; i < sections; ++i)
        text += "[S" + std::to_string(i % 1000) + "]\r\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

void BM_LoadChoamWithUnknownKeys(benchmark::State& state) {
    loadRepeatedly(state, choamWithUnknownKeys(state.range(0)), cScenarioSource::Kind::IniFile);
}
BENCHMARK(BM_LoadChoamWithUnknownKeys)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_LoadEmptySections(benchmark::State& state) {
    loadRepeatedly(state, emptySections(state.range(0)), cScenarioSource::Kind::IniFile);
}
BENCHMARK(BM_LoadEmptySections)->Arg(500000)->Unit(benchmark::kMillisecond);

void BM_LoadAmigaWithManyRecords(benchmark::State& state) {
    loadRepeatedly(state, amigaWithUnits(state.range(0)), cScenarioSource::Kind::AmigaFile);
}
BENCHMARK(BM_LoadAmigaWithManyRecords)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
