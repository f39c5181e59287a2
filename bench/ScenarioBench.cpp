/*
 * Benchmarks scenario loading and map building. One benchmark parses a generated scenario of
 * typical size from memory, and another builds a map from fixed field and bloom lists with a new
 * seed on each pass. When HALVEX_GAME_DATA names the game's folder, two more benchmarks parse the
 * game's own scenarios in turn and rebuild one game scenario's map; without that folder they skip
 * with an error. Everything the timed loops need, such as the loader, the source bytes and the
 * opened session, is set up before the loop.
 */
#include "formats/PakFile.h"
#include "io/cScenarioLoader.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"

#include "fixtures/GameState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A scenario of the size the game's own have: a few dozen units, a hundred
// structures, teams, reinforcements and starport stock.
std::string typicalScenario() {
    // The fixed sections come first: [BASIC], [MAP], two houses, [CHOAM] and the [TEAMS] header,
    // each line ending in CRLF.
    std::string text = "[BASIC]\r\nLosePicture=LOSE.WSA\r\nWinPicture=WIN.WSA\r\nBriefPicture=BRIEF.WSA\r\n"
                       "TimeOut=0\r\nMapScale=0\r\nCursorPos=728\r\nTacticalPos=465\r\nLoseFlags=1\r\nWinFlags=3\r\n"
                       "[MAP]\r\nField=900,1300,2000\r\nBloom=88,527,630,1004,1364\r\nSeed=2106\r\n"
                       "[Harkonnen]\r\nQuota=0\r\nCredits=300\r\nBrain=CPU\r\nMaxUnit=20\r\n"
                       "[Atreides]\r\nQuota=0\r\nCredits=1500\r\nBrain=Human\r\nMaxUnit=25\r\n"
                       "[CHOAM]\r\nBuggy=5\r\nTank=3\r\nQuad=4\r\n[TEAMS]\r\n";
    // Six teams with keys 1 to 6.
    for (int i = 1; i <= 6; ++i)
        text += std::to_string(i) + "=Harkonnen,Normal,Foot,2,4\r\n";
    text += "[UNITS]\r\n";
    // 40 tanks, ID100 to ID139: even i is Atreides and odd i is Harkonnen. Their cells run 2500 +
    // 7 * i, so 2500 to 2773.
    for (int i = 0; i < 40; ++i)
        text += "ID" + std::to_string(100 + i) + "=" + (i % 2 ? "Harkonnen" : "Atreides") + ",Tank,256," +
                std::to_string(2500 + i * 7) + ",64,Guard\r\n";
    text += "[STRUCTURES]\r\n";
    // 80 walls in the short GEN form, with the cell in the key: GEN3000 to GEN3079.
    for (int i = 0; i < 80; ++i)
        text += "GEN" + std::to_string(3000 + i) + "=Harkonnen,Slab\r\n";
    // 20 long-form structures, ID200 to ID219, at cells 100 + 130 * i, which is 100 to 2570.
    for (int i = 0; i < 20; ++i)
        text += "ID" + std::to_string(200 + i) + "=Harkonnen,Keep,256," + std::to_string(100 + i * 130) + "\r\n";
    text += "[REINFORCEMENTS]\r\n";
    // Ten reinforcements with the numbers 5, 10, … 50, each followed by "+".
    for (int i = 1; i <= 10; ++i)
        text += std::to_string(i) + "=Harkonnen,Tank,Homebase," + std::to_string(i * 5) + "+\r\n";
    return text;
}

void BM_BuildMapWithFieldsAndBlooms(benchmark::State& state) {
    fixtures::GameState game;
    cScenario scenario(game.game());
    scenario.fieldList = "900,1300,2000,3000";
    scenario.bloomList = "88,527,630,1004,1364";
    scenario.specialList = "1500";
    int seed = 0;
    for (auto _ : state) {
        // The seed is pre-incremented, so the first pass builds with seed 1, the next with 2, and
        // so on.
        scenario.seed = ++seed;
        scenario.buildMap();
        // Taking the grid's address keeps the build from being optimised away.
        benchmark::DoNotOptimize(&scenario.grid());
    }
}
BENCHMARK(BM_BuildMapWithFieldsAndBlooms)->Unit(benchmark::kMicrosecond);

void BM_LoadScenarioFromMemory(benchmark::State& state) {
    fixtures::GameState game;
    const std::string text = typicalScenario();
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    // The loader is taken once, outside the timing.
    const cScenarioLoader loader = game.game().loader();
    // Declared outside the loop so that the last pass's result can be looked at after timing ends.
    cLoadedScenario loaded;
    for (auto _ : state) {
        loaded = loader.fromBytes(bytes, cScenarioSource::Kind::IniFile);
        benchmark::DoNotOptimize(loaded.scenario.get());
    }
    // Only the last pass's warnings are checked. The first warning's text becomes the skip
    // message.
    if (!loaded.warnings.empty())
        state.SkipWithError(loaded.warnings.front().text().c_str());
}
BENCHMARK(BM_LoadScenarioFromMemory)->Unit(benchmark::kMicrosecond);

// The game's own scenarios, each loaded from memory in turn, when
// HALVEX_GAME_DATA names the game's folder.
void BM_LoadGameScenarios(benchmark::State& state) {
    const std::optional<std::string> folder = fixtures::GameState::realGameData();
    if (!folder) {
        state.SkipWithError("HALVEX_GAME_DATA is not set");
        return;
    }
    fixtures::GameState game(*folder);
    const cScenarioLoader loader = game.game().loader();
    std::vector<std::vector<uint8_t>> scenarios;
    // An entry is kept only when its name starts with "scen"; rfind at position 0 is a
    // case-sensitive prefix test. The bytes are read before timing, so only parsing is measured.
    for (const PakEntry& entry : game.game().resources().getPak("scenario.pak")->entries())
        if (entry.name.rfind("scen", 0) == 0)
            scenarios.push_back(loader.readSource({cScenarioSource::Kind::GameArchive, entry.name}));
    size_t next = 0;
    for (auto _ : state) {
        // next++ modulo the count cycles through the scenarios: 0, 1, … n-1, then 0 again.
        cLoadedScenario loaded = loader.fromBytes(scenarios[next++ % scenarios.size()], cScenarioSource::Kind::IniFile);
        benchmark::DoNotOptimize(loaded.scenario.get());
    }
}
BENCHMARK(BM_LoadGameScenarios)->Unit(benchmark::kMicrosecond);

void BM_BuildGameMap(benchmark::State& state) {
    const std::optional<std::string> folder = fixtures::GameState::realGameData();
    if (!folder) {
        state.SkipWithError("HALVEX_GAME_DATA is not set");
        return;
    }
    fixtures::GameState game(*folder);
    // The scenario comes through the session from the game's archive. Its field list is then
    // replaced, and the same seed is used on every pass.
    game.session().open({cScenarioSource::Kind::GameArchive, "SCENA005.INI"});
    cScenario& scenario = game.session().document();
    scenario.fieldList = "900,1300,2000,3000";
    for (auto _ : state) {
        scenario.buildMap();
        benchmark::DoNotOptimize(&scenario.grid());
    }
}
BENCHMARK(BM_BuildGameMap)->Unit(benchmark::kMicrosecond);

} // namespace
