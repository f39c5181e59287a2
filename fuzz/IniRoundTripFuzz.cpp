#include "formats/Exception.h"
#include "fuzz/fuzzGame.h"
#include "io/cScenarioIniWriter.h"
#include "model/cScenario.h"

#include <string>

namespace {
std::string savedText(const cLoadedScenario& loaded) {
    return cScenarioIniWriter(fuzzGame().game().names()).text(*loaded.scenario);
}

std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }
} // namespace

// A saved scenario read back is the same scenario: saving it again gives the
// same text. A scenario the writer refuses (a value it cannot write so that
// it reads back) is not saved at all, which the editor reports.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const cLoadedScenario first = fuzzLoad(std::vector<uint8_t>(data, data + size), cScenarioSource::Kind::IniFile);
    std::string saved;
    try {
        saved = savedText(first);
    } catch (const formats::Exception&) {
        return 0;
    }
    const cLoadedScenario second = fuzzLoad(bytesOf(saved), cScenarioSource::Kind::IniFile);
    fuzzRequire(savedText(second) == saved);
    return 0;
}
