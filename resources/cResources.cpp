#include "resources/cResources.h"

#include "formats/Exception.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
const char kSeparator = '/';
const char* const kGamePaks[] = {"DUNE.PAK", "ENGLISH.PAK", "SCENARIO.PAK"};
const char* const kExecutableName = "Dune2.EXE";
const uint16_t kHouseNotFound = 6;
const uint16_t kActionNotFound = 0xFFFF;

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && lowercaseName(a) == lowercaseName(b);
}

std::array<uint8_t, 256> makeDirectionTable() {
    std::array<uint8_t, 256> table{};
    for (unsigned i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint8_t>((((i + 16) % 256) / 32) | ((((i + 8) % 256) / 16) << 4));
    return table;
}

// The record at `index`, built from the executable on first request. Null
// outside the table, so that no lookup ever reads past it.
template <class Record>
const Record* cachedRecord(std::map<uint16_t, std::unique_ptr<Record>>& cache, const cGameExe* exe, uint16_t index) {
    if (index >= Record::count || !exe || !exe->version()) return nullptr;
    auto found = cache.find(index);
    if (found == cache.end()) found = cache.emplace(index, std::make_unique<Record>(*exe, index)).first;
    return found->second.get();
}

// Searches go through the index lookups, so they build and cache every record they pass.
template <class Record, class Lookup>
uint16_t findByName(const std::string& name, uint16_t notFound, Lookup lookup) {
    for (uint16_t i = 0; i < Record::count; ++i) {
        const Record* record = lookup(i);
        if (record && record->name == name) return i;
    }
    return notFound;
}
} // namespace

cResources::cResources(const std::string& dataDirectory_)
    : dataDirectory(dataDirectory_), directionTable(makeDirectionTable()) {
    if (!dataDirectory.empty() && dataDirectory.back() != kSeparator) dataDirectory += kSeparator;
}

// Frees what the records and surfaces were made from only after them.
cResources::~cResources() {
    houseTypes.clear();
    structureTypes.clear();
    unitTypes.clear();
    actionTypes.clear();
    paks.clear();
    gameExe.reset();
}

std::optional<cStartupFailure> cResources::load() {
    if (std::optional<cStartupFailure> failure = loadGameExe()) return failure;
    if (!mountGamePaks()) return cStartupFailure{cStartupFailure::Kind::ArchivesMissing, firstMissingGamePak(), ""};
    return std::nullopt;
}

std::optional<cStartupFailure> cResources::loadGameExe() {
    std::optional<std::vector<uint8_t>> image = readDataFile(kExecutableName, true);
    if (!image) return cStartupFailure{cStartupFailure::Kind::ExecutableMissing, kExecutableName, ""};
    gameExe = std::make_unique<cGameExe>(std::move(*image));
    if (!gameExe->version()) return cStartupFailure{cStartupFailure::Kind::ExecutableUnknown, kExecutableName, ""};
    try {
        gameExe->checkTables();
    } catch (const formats::Exception& e) {
        return cStartupFailure{cStartupFailure::Kind::ExecutableDamaged, kExecutableName, e.message};
    }
    return std::nullopt;
}

std::string cResources::firstMissingGamePak() const {
    for (const char* name : kGamePaks)
        if (!paks.count(lowercaseName(name))) return name;
    return "";
}

// The game's files come from DOS, where names have no case; copies on other
// systems are often stored in upper or lower case.
std::string cResources::findInDataDirectory(const std::string& name) const {
    std::string exact = dataDirectory + name;
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;
    std::filesystem::path folder = dataDirectory.empty() ? "." : dataDirectory;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (equalIgnoringCase(item.path().filename().string(), name)) return item.path().string();
    return exact;
}

std::optional<std::vector<uint8_t>> cResources::readDataFile(const std::string& name, bool fromDataDir) const {
    std::string path = fromDataDir ? findInDataDirectory(name) : name;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool cResources::mountPak(const std::string& fileName, bool fromDataDir, const std::string& key) {
    std::optional<std::vector<uint8_t>> bytes = readDataFile(fileName, fromDataDir);
    if (!bytes) return false;
    std::unique_ptr<PakFile> pak;
    try {
        pak = std::make_unique<PakFile>(std::move(*bytes));
    } catch (const formats::Exception&) {
        return false;
    }
    paks[lowercaseName(key.empty() ? fileName : key)] = std::move(pak);
    return true;
}

void cResources::unmountPak(const std::string& key) { paks.erase(key); }

bool cResources::mountGamePaks() {
    for (const char* name : kGamePaks)
        if (!mountPak(name, true, "")) return false;
    return true;
}

// Any failure in one archive (absent, empty, damaged member) counts as absence
// there, and the next archive is tried; an empty result means none had it.
template <typename Read>
static auto firstFromArchives(const std::map<std::string, std::unique_ptr<PakFile>>& paks, Read read)
    -> decltype(read(std::declval<const PakFile&>())) {
    for (const auto& entry : paks) {
        try {
            return read(*entry.second);
        } catch (const formats::Exception&) {
        }
    }
    return {};
}

std::unique_ptr<std::istream> cResources::openFile(const std::string& name) const {
    return firstFromArchives(paks, [&](const PakFile& pak) { return pak.openFile(name); });
}

std::optional<std::string> cResources::readPakFile(const std::string& name) const {
    return firstFromArchives(paks, [&](const PakFile& pak) { return std::optional<std::string>(pak.readFile(name)); });
}

PakFile* cResources::getPak(const std::string& key) const {
    auto found = paks.find(key);
    return found == paks.end() ? nullptr : found->second.get();
}

std::vector<uint8_t> readStream(std::unique_ptr<std::istream> stream) {
    if (!stream) return {};
    stream->seekg(0);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
}

const cUnitType* cResources::getUnitType(uint16_t index) { return cachedRecord(unitTypes, gameExe.get(), index); }

const cStructureType* cResources::getStructureType(uint16_t index) {
    return cachedRecord(structureTypes, gameExe.get(), index);
}

const cHouseType* cResources::getHouseType(uint16_t index) { return cachedRecord(houseTypes, gameExe.get(), index); }

const cActionType* cResources::getActionType(uint16_t index) { return cachedRecord(actionTypes, gameExe.get(), index); }

std::string cResources::getMovementName(uint16_t index) const {
    return gameExe && gameExe->version() ? gameExe->movementName(index) : "";
}

std::string cResources::getTeamActionName(uint16_t index) const {
    return gameExe && gameExe->version() ? gameExe->teamActionName(index) : "";
}

uint16_t cResources::findUnitType(const std::string& name) {
    return findByName<cUnitType>(name, 0, [this](uint16_t i) { return getUnitType(i); });
}

uint16_t cResources::findStructureType(const std::string& name) {
    return findByName<cStructureType>(name, 0, [this](uint16_t i) { return getStructureType(i); });
}

uint16_t cResources::findHouseType(const std::string& name) {
    return findByName<cHouseType>(name, kHouseNotFound, [this](uint16_t i) { return getHouseType(i); });
}

uint16_t cResources::findActionType(const std::string& name) {
    return findByName<cActionType>(name, kActionNotFound, [this](uint16_t i) { return getActionType(i); });
}

uint16_t cResources::findTeamAction(const std::string& name) const {
    for (uint16_t i = 0; i < cGameExe::teamActionNameCount; ++i)
        if (getTeamActionName(i) == name) return i;
    return 0;
}

// Scenario files also spell two of the game's movement names short.
uint16_t cResources::findMovementType(const std::string& name) const {
    for (uint16_t i = 0; i < cGameExe::movementNameCount; ++i) {
        std::string known = getMovementName(i);
        if (known == name || (known == "Tracked" && name == "Track") || (known == "Wheeled" && name == "Wheel"))
            return i;
    }
    return 0;
}
