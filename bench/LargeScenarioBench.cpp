#include "io/cScenarioLoader.h"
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

// Loading must stay linear in the number of units: a file of 40,000 loads in
// well under half a second.
void BM_LoadIniWithManyUnits(benchmark::State& state) {
    loadRepeatedly(state, iniWithUnits(state.range(0)), cScenarioSource::Kind::IniFile);
}
BENCHMARK(BM_LoadIniWithManyUnits)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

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
