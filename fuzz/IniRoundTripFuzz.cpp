#include "formats/Exception.h"
#include "fuzz/fuzzGame.h"
#include "io/cScenarioIniWriter.h"
#include "model/cScenario.h"

#include <string>

namespace {
std::string savedText(const cLoadedScenario& loaded) {
    return cScenarioIniWriter(fuzzGame().game().names()).text(*loaded.scenario, loaded.text.get());
}

std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The text a scenario without a source text saves as: every value of the
// model written afresh, so two such texts are equal only when the models are.
std::string freshText(const cScenario& scenario) {
    return cScenarioIniWriter(fuzzGame().game().names()).text(scenario, nullptr);
}
} // namespace

// A saved scenario read back is the same scenario: saving it again gives the
// same text, both as the lines of the file it came from and written afresh.
// A scenario the writer refuses (a value it cannot write so that it reads
// back) is not saved at all, which the editor reports.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const cLoadedScenario first = fuzzLoad(std::vector<uint8_t>(data, data + size), cScenarioSource::Kind::IniFile);
    std::string saved;
    std::string fresh;
    try {
        saved = savedText(first);
        fresh = freshText(*first.scenario);
    } catch (const formats::Exception&) {
        return 0;
    }
    const cLoadedScenario second = fuzzLoad(bytesOf(saved), cScenarioSource::Kind::IniFile);
    fuzzRequire(savedText(second) == saved);
    const cLoadedScenario third = fuzzLoad(bytesOf(fresh), cScenarioSource::Kind::IniFile);
    fuzzRequire(freshText(*third.scenario) == fresh);
    return 0;
}
