#include "io/cScenarioLoader.h"

#include "formats/Exception.h"
#include "io/cAmigaScenarioReader.h"
#include "io/cScenarioIniLoader.h"
#include "model/cScenario.h"
#include "resources/cResources.h"


namespace {

const char* const kLocation = "cScenarioLoader";

} // namespace

std::vector<uint8_t> cScenarioLoader::readSource(const cScenarioSource& source) const {
    const std::string& name = source.name;
    if (source.kind != cScenarioSource::Kind::GameArchive) {
        try {
            return mResources.readDataFile(name, false, formats::scenarioSizeLimit);
        } catch (const formats::FileException& e) {
            throw formats::FileException(kLocation, name, "cannot read \"" + name + "\": " + e.message);
        }
    }
    std::unique_ptr<std::istream> member = mResources.openFile(name);
    if (!member)
        throw formats::FileException(kLocation, name, "no game archive holds \"" + name + "\"");
    return readStream(std::move(member));
}

cLoadedScenario cScenarioLoader::load(const cScenarioSource& source) const {
    return fromBytes(readSource(source), source.kind);
}

cLoadedScenario cScenarioLoader::fromBytes(const std::vector<uint8_t>& bytes, cScenarioSource::Kind kind) const {
    cLoadedScenario loaded{std::make_unique<cScenario>(mGame), {}};
    if (kind == cScenarioSource::Kind::AmigaFile)
        cAmigaScenarioReader(*loaded.scenario, mNames, loaded.warnings).read(bytes);
    else
        cScenarioIniLoader(*loaded.scenario, mNames, loaded.warnings).read(bytes);
    return loaded;
}
