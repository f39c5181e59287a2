#include "resources/cResources.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"
#include "formats/ShpFile.h"

#include <filesystem>
#include <iterator>
#include <sstream>

namespace {
const char kSeparator = '/';
const char* const kGamePaks[] = {"DUNE.PAK", "ENGLISH.PAK", "SCENARIO.PAK"};
const char* const kExecutableName = "Dune2.EXE";
const uint16_t kHouseNotFound = 6;
const uint16_t kActionNotFound = 0xFFFF;
const uint8_t kTransparentIndex = 0;
const uint8_t kMirrorBackground = 255;
struct ShapeFileName {
    const char* name;
    bool absentFromSomeBuilds;  // the US 1.0 release ships without it
};
// The language extension of the buttons and CHOAM shape files is fixed.
const ShapeFileName kShapeFiles[] = {{"MOUSE.SHP", false},  {"BTTN.ENG", true},   {"SHAPES.SHP", false},
                                     {"UNITS2.SHP", false}, {"UNITS1.SHP", false}, {"UNITS.SHP", false},
                                     {"CHOAM.ENG", true}};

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
// Reader failures in a graphics member become the start-up failure that names it.
template <class Load>
void loadMember(const char* name, Load load) {
    try {
        load();
    } catch (const formats::Exception& e) {
        throw cStartupFailure{cStartupFailure::Kind::GraphicsDamaged, name, e.what()};
    }
}

// The same shape, each row reversed; index 0 stays transparent.
SurfacePtr mirrored(SDL_Surface* source) {
    SurfacePtr mirror(SDL_CreateRGBSurface(0, source->w, source->h, 8, 0, 0, 0, 0));
    if (!mirror) return nullptr;
    SDL_FillRect(mirror.get(), nullptr, kMirrorBackground);
    SDL_SetColorKey(mirror.get(), SDL_SRCCOLORKEY, kTransparentIndex);
    SDL_SetColors(mirror.get(), source->format->palette->colors, 0, source->format->palette->ncolors);
    SDL_LockSurface(source);
    SDL_LockSurface(mirror.get());
    for (int y = 0; y < source->h; ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(source->pixels) + y * source->pitch;
        uint8_t* to = static_cast<uint8_t*>(mirror->pixels) + y * mirror->pitch;
        for (int x = 0; x < source->w; ++x) to[source->w - 1 - x] = from[x];
    }
    SDL_UnlockSurface(mirror.get());
    SDL_UnlockSurface(source);
    return mirror;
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
    tiles.clear();
    actionTypes.clear();
    paks.clear();
    tileGroups.clear();
    shapes.clear();
    gameExe.reset();
    icn.reset();
    mapData.clear();
    palFile.reset();
}

std::optional<cStartupFailure> cResources::load() {
    if (std::optional<cStartupFailure> failure = loadGameExe()) return failure;
    if (std::optional<cStartupFailure> failure = mountGamePaksForStartup()) return failure;
    try {
        loadPalette();
        loadTileSet();
        readSpecialTiles();
        loadShapes();
    } catch (const cStartupFailure& failure) {
        return failure;
    }
    return std::nullopt;
}

std::optional<cStartupFailure> cResources::loadGameExe() {
    std::vector<uint8_t> image;
    try {
        image = readDataFile(kExecutableName, true);
    } catch (const formats::FileNotFoundException&) {
        return cStartupFailure{cStartupFailure::Kind::ExecutableMissing, kExecutableName, ""};
    } catch (const formats::Exception& e) {
        return cStartupFailure{cStartupFailure::Kind::ExecutableMissing, kExecutableName, e.message};
    }
    gameExe = std::make_unique<cGameExe>(std::move(image));
    if (!gameExe->version()) return cStartupFailure{cStartupFailure::Kind::ExecutableUnknown, kExecutableName, ""};
    try {
        gameExe->checkTables();
    } catch (const formats::Exception& e) {
        return cStartupFailure{cStartupFailure::Kind::ExecutableDamaged, kExecutableName, e.message};
    }
    return std::nullopt;
}

std::optional<cStartupFailure> cResources::mountGamePaksForStartup() {
    for (const char* name : kGamePaks) {
        try {
            mountPakOrThrow(name, true, "");
        } catch (const formats::FileNotFoundException&) {
            return cStartupFailure{cStartupFailure::Kind::ArchivesMissing, name, ""};
        } catch (const formats::Exception& e) {
            return cStartupFailure{cStartupFailure::Kind::ArchivesMissing, name, e.message};
        }
    }
    return std::nullopt;
}

// The member from the first archive that holds it intact; nothing when no
// archive lists it. A member listed only where its bytes are damaged (a
// truncated archive) is a start-up failure, not an absence.
std::optional<std::string> cResources::readGraphicsMember(const std::string& name) const {
    std::optional<formats::Exception> damage;
    for (const auto& entry : paks) {
        try {
            return entry.second->readFile(name);
        } catch (const formats::FileNotFoundException&) {
        } catch (const formats::Exception& e) {
            if (!damage) damage = e;
        }
    }
    if (damage) throw cStartupFailure{cStartupFailure::Kind::GraphicsDamaged, name, damage->what()};
    return std::nullopt;
}

std::vector<uint8_t> cResources::readRequiredGraphicsMember(const std::string& name) const {
    std::optional<std::string> bytes = readGraphicsMember(name);
    if (!bytes || bytes->empty()) throw cStartupFailure{cStartupFailure::Kind::GraphicsMissing, name, ""};
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

void cResources::loadPalette() {
    std::vector<uint8_t> bytes = readRequiredGraphicsMember("IBM.PAL");
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    palFile = std::make_unique<PalFile>(stream);
    palette = palFile->getPalette();
}

void cResources::loadTileSet() {
    std::vector<uint8_t> icnData = readRequiredGraphicsMember("ICON.ICN");
    mapData = readRequiredGraphicsMember("ICON.MAP");
    loadMember("ICON.ICN", [&] { icn = std::make_unique<IcnFile>(std::move(icnData), mapData, palFile->getPalette()); });
}

// W(k) is word k of ICON.MAP; W(g) is the word where group g begins.
void cResources::readSpecialTiles() {
    loadMember("ICON.MAP", [&] {
        formats::ByteReader map(mapData, "cResources");
        auto word = [&](size_t k) { return map.peekUint16LE(2 * k); };
        group6Tile = word(word(6));
        bloomTile = word(word(10));
        slabTile = word(word(8) + 2);
        landscapeTile = word(word(9));
    });
}

void cResources::loadShapes() {
    for (const ShapeFileName& file : kShapeFiles) {
        std::optional<std::string> bytes = readGraphicsMember(file.name);
        if (bytes)
            loadShapeFile(file.name, *bytes);
        else if (!file.absentFromSomeBuilds || !gameExe->version()->shapeFilesOptional)
            throw cStartupFailure{cStartupFailure::Kind::GraphicsMissing, file.name, ""};
    }
}

// The frames of all shape files are numbered with one counter, in file
// order and frame order.
void cResources::loadShapeFile(const std::string& name, const std::string& bytes) {
    std::istringstream stream(bytes);
    uint16_t first = static_cast<uint16_t>(shapes.size());
    loadMember(name.c_str(), [&] {
        ShpFile shp(stream, palFile->getPalette());
        for (uint16_t i = 0; i < shp.frameCount(); ++i) {
            std::vector<uint8_t> pixels;
            uint8_t width = 0, height = 0;
            shp.decodeFrame(i, pixels, width, height);
            SurfacePtr surface = shp.createSurface(height, pixels, width);
            SDL_SetColorKey(surface.get(), SDL_SRCCOLORKEY, kTransparentIndex);
            shapes[static_cast<uint16_t>(first + i)][0] = std::move(surface);
        }
        shapeFiles.push_back({name, first, shp.frameCount()});
    });
}

SDL_Surface* cResources::getTile(uint16_t tile) {
    auto found = tiles.find(tile);
    if (found == tiles.end()) found = tiles.emplace(tile, icn ? icn->getTileSurface(tile) : nullptr).first;
    return found->second.get();
}

SDL_Surface* cResources::getShape(uint16_t shape, uint16_t mode) {
    auto found = shapes.find(shape);
    if (found == shapes.end()) return nullptr;
    std::map<uint16_t, SurfacePtr>& modes = found->second;
    auto stored = modes.find(mode);
    if (stored != modes.end()) return stored->second.get();
    auto original = modes.find(0);
    if (original == modes.end() || !original->second) return nullptr;
    if (mode != 1) return original->second.get();
    return (modes[1] = mirrored(original->second.get())).get();
}

const std::vector<uint32_t>& cResources::getTileGroup(uint16_t group) {
    auto found = tileGroups.find(group);
    if (found == tileGroups.end())
        found = tileGroups.emplace(group, icn ? icn->getTileGroup(group) : std::vector<uint32_t>()).first;
    return found->second;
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

std::vector<uint8_t> cResources::readDataFile(const std::string& name, bool fromDataDir, size_t sizeLimit) const {
    return formats::readFileBounded(fromDataDir ? findInDataDirectory(name) : name, sizeLimit);
}

void cResources::mountPakOrThrow(const std::string& fileName, bool fromDataDir, const std::string& key) {
    auto pak = std::make_unique<PakFile>(readDataFile(fileName, fromDataDir));
    paks[lowercaseName(key.empty() ? fileName : key)] = std::move(pak);
}

bool cResources::mountPak(const std::string& fileName, bool fromDataDir, const std::string& key) {
    try {
        mountPakOrThrow(fileName, fromDataDir, key);
    } catch (const formats::Exception&) {
        return false;
    }
    return true;
}

void cResources::unmountPak(const std::string& key) { paks.erase(key); }

bool cResources::mountGamePaks() { return !mountGamePaksForStartup(); }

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
