#include "io/cScenarioLoader.h"

#include "formats/Exception.h"
#include "io/cAmigaScenarioReader.h"
#include "io/cScenarioIniLoader.h"
#include "model/cScenario.h"
#include "resources/cResources.h"

#include <filesystem>

namespace {

const char* const kLocation = "cScenarioLoader";

std::string whyUnreadable(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return "no such file";
    if (std::filesystem::is_directory(status))
        return "it is a folder";
    return "the file cannot be read";
}

} // namespace

std::vector<uint8_t> cScenarioLoader::readSource(const cScenarioSource& source) const {
    const std::string& name = source.name;
    if (source.kind != cScenarioSource::Kind::GameArchive) {
        std::optional<std::vector<uint8_t>> bytes = mResources.readDataFile(name, false);
        if (!bytes)
            throw formats::FileException(kLocation, name, "cannot read \"" + name + "\": " + whyUnreadable(name));
        return std::move(*bytes);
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
