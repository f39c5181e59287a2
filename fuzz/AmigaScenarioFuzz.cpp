/*
 * Loads fuzzed bytes as an Amiga scenario file, requires a scenario back, and builds the text of
 * every warning.
 */
#include "fuzz/fuzzGame.h"
#include "model/cScenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cLoadedScenario loaded = fuzzLoad(std::vector<uint8_t>(data, data + size), cScenarioSource::Kind::AmigaFile);
    fuzzRequire(loaded.scenario != nullptr);
    for (const cLoadWarning& warning : loaded.warnings)
        warning.text();
    return 0;
}
