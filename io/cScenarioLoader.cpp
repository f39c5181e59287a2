/*
 * Reads scenario bytes from disk or the mounted archives and builds a cLoadedScenario from them.
 * readSource fetches the bytes and rewords any failure as a FileException naming the source. load
 * and loadFile then ask cScenarioContent whether the bytes are INI text before picking a reader.
 * fromBytes does the reading, through cScenarioIniLoader or cAmigaScenarioReader, and turns
 * problems into warnings rather than failures. The source is set only after reading succeeds.
 */
#include "io/cScenarioLoader.h"

#include "formats/Exception.h"
#include "io/cAmigaScenarioReader.h"
#include "io/cScenarioContent.h"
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
            // Disk reads are capped at scenarioSizeLimit; the error is rethrown with the name so
            // the message says which scenario failed.
            return mResources.readDataFile(name, false, formats::scenarioSizeLimit);
        } catch (const formats::FileException& e) {
            throw formats::FileException(kLocation, name, "cannot read \"" + name + "\": " + e.message);
        }
    }
    std::optional<std::string> member;
    try {
        member = mResources.readMember(name);
    } catch (const formats::Exception& e) {
        throw formats::FileException(kLocation, name, "the game archive that lists \"" + name +
                                                          "\" holds it damaged: " + e.message);
    }
    // An empty result means no mounted archive lists the name, whereas an exception means a listed
    // member could not be read.
    if (!member)
        throw formats::FileException(kLocation, name, "no game archive holds \"" + name + "\"");
    return std::vector<uint8_t>(member->begin(), member->end());
}

namespace {

[[noreturn]] void refuse(const std::string& name, const std::string& why) {
    throw formats::FileException(kLocation, name, "\"" + name + "\" is not a scenario: " + why);
}

} // namespace

cLoadedScenario cScenarioLoader::load(const cScenarioSource& source, eIniDialect dialect) const {
    const std::vector<uint8_t> bytes = readSource(source);
    if (source.kind == cScenarioSource::Kind::AmigaFile) {
        // An Amiga file that passes as INI text is refused, so INI text is never parsed as Amiga
        // records.
        if (cScenarioContent::whyNotIni(bytes, mNames).empty())
            refuse(source.name, "it is the text of a scenario INI, not an Amiga scenario");
    } else if (const std::string why = cScenarioContent::whyNotIni(bytes, mNames); !why.empty()) {
        refuse(source.name, why);
    }
    cLoadedScenario loaded = fromBytes(bytes, source.kind, dialect);
    loaded.source = source;
    return loaded;
}

cLoadedScenario cScenarioLoader::loadFile(const std::string& path, eIniDialect dialect) const {
    const std::vector<uint8_t> bytes = readSource({cScenarioSource::Kind::IniFile, path});
    const std::string whyNotIni = cScenarioContent::whyNotIni(bytes, mNames);
    if (whyNotIni.empty()) {
        cLoadedScenario loaded = fromBytes(bytes, cScenarioSource::Kind::IniFile, dialect);
        loaded.source = {cScenarioSource::Kind::IniFile, path};
        return loaded;
    }
    // INI is tried first, and only bytes that fail it are tried as Amiga; a refusal still gives
    // the INI reason.
    bool wellFormed = false;
    cLoadedScenario loaded = readAmiga(bytes, wellFormed);
    // Empty bytes are refused whatever the Amiga reader reports.
    if (!wellFormed || bytes.empty())
        refuse(path, whyNotIni + ", nor is it an Amiga scenario");
    loaded.source = {cScenarioSource::Kind::AmigaFile, path};
    return loaded;
}

cLoadedScenario cScenarioLoader::readAmiga(const std::vector<uint8_t>& bytes, bool& wellFormed) const {
    cLoadedScenario loaded{std::make_unique<cScenario>(mGame), {}, {}};
    cAmigaScenarioReader reader(*loaded.scenario, mNames, loaded.warnings);
    reader.read(bytes);
    wellFormed = reader.wellFormed();
    return loaded;
}

cLoadedScenario cScenarioLoader::fromBytes(const std::vector<uint8_t>& bytes, cScenarioSource::Kind kind,
                                           eIniDialect dialect) const {
    if (kind == cScenarioSource::Kind::AmigaFile) {
        bool wellFormed = false;
        // The well-formed flag is dropped here, since fromBytes never fails and the reader's
        // warnings tell what it could not take in.
        return readAmiga(bytes, wellFormed);
    }
    cLoadedScenario loaded{std::make_unique<cScenario>(mGame), {}, {}};
    // Only the INI path records the source text that saving later patches.
    loaded.text = cScenarioIniLoader(*loaded.scenario, mNames, loaded.warnings, dialect).read(bytes);
    return loaded;
}
