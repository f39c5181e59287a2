/*
 * Loads the game data at start-up and serves it afterwards. load runs the steps in a fixed order:
 * the executable, the archives, the palette, the tile set, the special tiles and the shape files.
 * Each later step needs an earlier one: the palette feeds the tile and shape readers, and the
 * executable's build decides which shape files may be absent. Failures become a cStartupFailure
 * naming the file and its kind, either returned directly or thrown by the graphics steps and
 * caught in load. Members are looked up across the mounted archives in key order, and tiles,
 * shapes, mirrored shapes and tile groups are decoded on first request and cached in maps.
 */
#include "resources/cResources.h"

#include "formats/ByteReader.h"
#include "formats/Exception.h"
#include "resources/checkDrawingIndices.h"

#include <filesystem>
#include <iterator>
#include <sstream>

namespace {
const char kSeparator = '/';
const char* const kGamePaks[] = {"DUNE.PAK", "ENGLISH.PAK", "SCENARIO.PAK"};
const char* const kExecutableName = "Dune2.EXE";
const uint8_t kTransparentIndex = 0;
const uint8_t kMirrorBackground = 255;
// ICON.MAP groups whose tiles the editor draws itself.
const uint16_t kGroup6 = 6;
// Entry 2 is the group's third tile.
const uint16_t kSlabGroup = 8;
const size_t kSlabEntry = 2;
const uint16_t kLandscapeGroup = 9;
const uint16_t kBloomGroup = 10;
struct ShapeFileName {
    const char* name;
    bool absentFromSomeBuilds;  // the US 1.0 release ships without it
};
// The language extension of the buttons and CHOAM shape files is fixed.
const ShapeFileName kShapeFiles[] = {{"MOUSE.SHP", false},  {"BTTN.ENG", true},   {"SHAPES.SHP", false},
                                     {"UNITS2.SHP", false}, {"UNITS1.SHP", false}, {"UNITS.SHP", false},
                                     {"CHOAM.ENG", true}};

// The size comparison is a quick check before both names are lowercased.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && lowercaseName(a) == lowercaseName(b);
}

// Reader failures in a graphics member become the start-up failure that names it.
template <class Load>
void loadMember(const char* name, Load load) {
    // Only formats::Exception is converted; any other exception passes through unchanged.
    try {
        load();
    } catch (const formats::Exception& e) {
        throw cStartupFailure{cStartupFailure::Kind::GraphicsDamaged, name, e.message};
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
    // Reverses each row: with width 5, the pixel at x = 1 goes to x = 3. The palette and colour
    // key are copied first, so the mirror draws like its source.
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

cResources::cResources(const std::string& dataDirectory) : mDataDirectory(dataDirectory) {
    // "data" becomes "data/", while an empty directory stays empty.
    if (!mDataDirectory.empty() && mDataDirectory.back() != kSeparator) mDataDirectory += kSeparator;
}

// Frees what the surfaces were made from only after them.
cResources::~cResources() {
    // The surface caches are cleared before the readers and the palette file they were decoded
    // from.
    mTiles.clear();
    mShapes.clear();
    mShpFiles.clear();
    mTileGroups.clear();
    mPaks.clear();
    mIcn.reset();
    mPalFile.reset();
}

std::optional<cStartupFailure> cResources::load() {
    // The executable comes first: loadShapes reads its build through mTables. The palette is
    // loaded before the tile set and the shapes, which take mPalFile's palette.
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
    // Runs only after everything loaded, since it checks the executable's indices against
    // shapeCount() and the tile set.
    return checkDrawingTables();
}

std::optional<cStartupFailure> cResources::checkDrawingTables() {
    try {
        checkDrawingIndices(mTables, shapeCount(), *mIcn);
    } catch (const formats::Exception& e) {
        // A bad index counts as damage to the executable, not to the graphics.
        return cStartupFailure{cStartupFailure::Kind::ExecutableDamaged, kExecutableName, e.message};
    }
    return std::nullopt;
}

std::optional<cStartupFailure> cResources::loadGameExe() {
    std::vector<uint8_t> image;
    try {
        image = readDataFile(kExecutableName, true);
    } catch (const formats::FileNotFoundException&) {
        // The empty detail is what cStartupFailure reads as "not found", as opposed to "cannot be
        // read".
        return cStartupFailure{cStartupFailure::Kind::ExecutableMissing, kExecutableName, ""};
    } catch (const formats::Exception& e) {
        return cStartupFailure{cStartupFailure::Kind::ExecutableMissing, kExecutableName, e.message};
    }
    mTables.setExe(std::make_unique<cGameExe>(std::move(image)));
    // The build is recognised before checkTables runs on its tables.
    if (!mTables.known()) return cStartupFailure{cStartupFailure::Kind::ExecutableUnknown, kExecutableName, ""};
    try {
        mTables.exe()->checkTables();
    } catch (const formats::Exception& e) {
        return cStartupFailure{cStartupFailure::Kind::ExecutableDamaged, kExecutableName, e.message};
    }
    return std::nullopt;
}

std::optional<cStartupFailure> cResources::mountGamePaksForStartup() {
    for (const char* name : kGamePaks) {
        try {
            // Stops at the first archive that fails; archives mounted before it stay mounted.
            mountPakOrThrow(name, true, "");
        } catch (const formats::FileNotFoundException&) {
            return cStartupFailure{cStartupFailure::Kind::ArchivesMissing, name, ""};
        } catch (const formats::Exception& e) {
            return cStartupFailure{cStartupFailure::Kind::ArchivesMissing, name, e.message};
        }
    }
    return std::nullopt;
}

std::optional<std::string> cResources::readMember(const std::string& name) const {
    std::optional<formats::Exception> damage;
    for (const auto& entry : mPaks) {
        // Archives are tried in key order, and the first intact copy wins. A damaged copy is
        // remembered, and only the first one, which is thrown only if no archive holds the member
        // intact. Example: dune.pak damaged and scenario.pak intact returns the scenario.pak copy.
        try {
            return entry.second->readFile(name);
        } catch (const formats::FileNotFoundException&) {
        } catch (const formats::Exception& e) {
            if (!damage) damage = e;
        }
    }
    if (damage) throw *damage;
    return std::nullopt;
}

// A member listed only where its bytes are damaged is a start-up failure, not an absence.
std::optional<std::string> cResources::readGraphicsMember(const std::string& name) const {
    try {
        return readMember(name);
    } catch (const formats::Exception& e) {
        throw cStartupFailure{cStartupFailure::Kind::GraphicsDamaged, name, e.message};
    }
}

std::vector<uint8_t> cResources::readRequiredGraphicsMember(const std::string& name) const {
    std::optional<std::string> bytes = readGraphicsMember(name);
    // An empty member counts as missing, not damaged.
    if (!bytes || bytes->empty()) throw cStartupFailure{cStartupFailure::Kind::GraphicsMissing, name, ""};
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

void cResources::loadPalette() {
    std::vector<uint8_t> bytes = readRequiredGraphicsMember("IBM.PAL");
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    // The reader's exceptions name IBM.PAL, and the palette is then copied into mPalette.
    loadMember("IBM.PAL", [&] { mPalFile = std::make_unique<PalFile>(stream); });
    mPalette = mPalFile->getPalette();
}

void cResources::loadTileSet() {
    std::vector<uint8_t> icnData = readRequiredGraphicsMember("ICON.ICN");
    mMapData = readRequiredGraphicsMember("ICON.MAP");
    try {
        mIcn = std::make_unique<IcnFile>(std::move(icnData), mMapData, mPalFile->getPalette());
    } catch (const formats::Exception& e) {
        // The reader's exception location tells whether the index or the tile data was damaged, so
        // the failure names the right member.
        const char* const member = e.location == IcnFile::mapLocation ? "ICON.MAP" : "ICON.ICN";
        throw cStartupFailure{cStartupFailure::Kind::GraphicsDamaged, member, e.message};
    }
}

// The first tiles of the groups the editor draws with; IcnFile has checked
// that every tile a group names is in the set.
void cResources::readSpecialTiles() {
    auto tileOf = [&](uint16_t group, size_t entry) {
        const std::vector<uint32_t> tiles = mIcn->getTileGroup(group);
        // The message counts tiles from 1. Example: group 8 holding 2 tiles gives "group 8 holds 2
        // tiles; the editor draws with its tile 3."
        if (tiles.size() <= entry)
            throw cStartupFailure{cStartupFailure::Kind::GraphicsDamaged, "ICON.MAP",
                                  formats::formatMessage("group %u holds %zu tiles; the editor draws with its tile %zu.",
                                                         unsigned(group), tiles.size(), entry + 1)};
        return static_cast<uint16_t>(tiles[entry]);
    };
    mGroup6Tile = tileOf(kGroup6, 0);
    mBloomTile = tileOf(kBloomGroup, 0);
    mSlabTile = tileOf(kSlabGroup, kSlabEntry);
    mLandscapeTile = tileOf(kLandscapeGroup, 0);
}

void cResources::loadShapes() {
    for (const ShapeFileName& file : kShapeFiles) {
        std::optional<std::string> bytes = readGraphicsMember(file.name);
        // An absent file is allowed only when it is flagged and the executable's build marks shape
        // files optional. Otherwise it is a start-up failure.
        if (bytes)
            loadShapeFile(file.name, *bytes);
        else if (!file.absentFromSomeBuilds || !mTables.exe()->version()->shapeFilesOptional)
            throw cStartupFailure{cStartupFailure::Kind::GraphicsMissing, file.name, ""};
    }
}

// The frames of all shape files are numbered with one counter, in file
// order and frame order.
void cResources::loadShapeFile(const std::string& name, const std::string& bytes) {
    std::istringstream stream(bytes);
    // The new file's frames are numbered from the current count. If MOUSE.SHP held 7 frames, the
    // next file loaded would start at 7, so a skipped file shifts every later number.
    const uint16_t first = static_cast<uint16_t>(shapeCount());
    loadMember(name.c_str(), [&] {
        auto shp = std::make_unique<ShpFile>(stream, mPalFile->getPalette());
        // Every frame is checked before the file is recorded, so a damaged file adds nothing to
        // the numbering.
        for (uint16_t i = 0; i < shp->frameCount(); ++i)
            shp->checkFrame(i);
        mShapeFiles.push_back({name, first, shp->frameCount()});
        mShpFiles.push_back(std::move(shp));
    });
}

size_t cResources::shapeCount() const {
    // One past the last file's last frame: first + count.
    return mShapeFiles.empty() ? 0 : size_t(mShapeFiles.back().first) + mShapeFiles.back().count;
}

SurfacePtr cResources::decodeShape(uint16_t shape) const {
    for (size_t f = 0; f < mShapeFiles.size(); ++f) {
        const ShapeFile& file = mShapeFiles[f];
        // Finds the file whose range [first, first + count) holds the shape; the difference is
        // taken in int, so it never wraps.
        if (shape < file.first || shape - file.first >= file.count)
            continue;
        std::vector<uint8_t> pixels;
        uint8_t width = 0, height = 0;
        try {
            mShpFiles[f]->decodeFrame(uint16_t(shape - file.first), pixels, width, height);
            SurfacePtr surface = mShpFiles[f]->createSurface(height, pixels, width);
            SDL_SetColorKey(surface.get(), SDL_SRCCOLORKEY, kTransparentIndex);
            return surface;
        } catch (const formats::Exception&) {
            // A frame that fails to decode gives null, which getShape then caches.
            return nullptr;
        }
    }
    return nullptr;
}

SDL_Surface* cResources::getTile(uint16_t tile) {
    auto found = mTiles.find(tile);
    // A null result is stored as well and returned on every later request, including requests made
    // before load when mIcn is null.
    if (found == mTiles.end()) found = mTiles.emplace(tile, mIcn ? mIcn->getTileSurface(tile) : nullptr).first;
    return found->second.get();
}

SDL_Surface* cResources::getShape(uint16_t shape, uint16_t mode) {
    auto found = mShapes.find(shape);
    if (found == mShapes.end()) {
        // Numbers past the last shape return null without adding a cache entry.
        if (shape >= shapeCount()) return nullptr;
        found = mShapes.emplace(shape, std::map<uint16_t, SurfacePtr>()).first;
        // Mode 0 is decoded when a shape is first requested, whatever mode was asked for.
        found->second[0] = decodeShape(shape);
    }
    std::map<uint16_t, SurfacePtr>& modes = found->second;
    auto stored = modes.find(mode);
    if (stored != modes.end()) return stored->second.get();
    auto original = modes.find(0);
    if (original == modes.end() || !original->second) return nullptr;
    // Modes other than 0 and 1 get the decoded shape and are not stored. Example: getShape(5, 3)
    // returns mode 0 of shape 5.
    if (mode != 1) return original->second.get();
    // The mirror is made from mode 0 once and stored, even when SDL returns null.
    return (modes[1] = mirrored(original->second.get())).get();
}

const std::vector<uint32_t>& cResources::getTileGroup(uint16_t group) {
    auto found = mTileGroups.find(group);
    if (found == mTileGroups.end())
        found = mTileGroups.emplace(group, mIcn ? mIcn->getTileGroup(group) : std::vector<uint32_t>()).first;
    return found->second;
}

// The game's files come from DOS, where names have no case; copies on other
// systems are often stored in upper or lower case.
std::string cResources::findInDataDirectory(const std::string& name) const {
    std::string exact = mDataDirectory + name;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable directory from throwing.
    if (std::filesystem::exists(exact, error)) return exact;
    std::filesystem::path folder = mDataDirectory.empty() ? "." : mDataDirectory;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (equalIgnoringCase(item.path().filename().string(), name)) return item.path().string();
    // When nothing matches, the exact path is returned, so the reader's error names the file as
    // asked.
    return exact;
}

std::vector<uint8_t> cResources::readDataFile(const std::string& name, bool fromDataDir, size_t sizeLimit) const {
    return formats::readFileBounded(fromDataDir ? findInDataDirectory(name) : name, sizeLimit);
}

void cResources::mountPakOrThrow(const std::string& fileName, bool fromDataDir, const std::string& key) {
    // The archive is read and parsed before mPaks changes, so a failure leaves the mounts
    // untouched. Example: an empty key with "DUNE.PAK" mounts under "dune.pak".
    auto pak = std::make_unique<PakFile>(readDataFile(fileName, fromDataDir));
    mPaks[lowercaseName(key.empty() ? fileName : key)] = std::move(pak);
}

bool cResources::mountPak(const std::string& fileName, bool fromDataDir, const std::string& key) {
    try {
        mountPakOrThrow(fileName, fromDataDir, key);
    } catch (const formats::Exception&) {
        return false;
    }
    return true;
}

// Erases by exact key, with no lowercasing; mountedKeys gives the stored forms.
void cResources::unmountPak(const std::string& key) { mPaks.erase(key); }

// Drops the failure detail and keeps only success or failure.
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
    // A value-initialised result: a null stream pointer or an empty optional.
    return {};
}

std::unique_ptr<std::istream> cResources::openFile(const std::string& name) const {
    return firstFromArchives(mPaks, [&](const PakFile& pak) { return pak.openFile(name); });
}

std::optional<std::string> cResources::readPakFile(const std::string& name) const {
    // Unlike readMember, damage anywhere is treated as absence.
    return firstFromArchives(mPaks, [&](const PakFile& pak) { return std::optional<std::string>(pak.readFile(name)); });
}

std::vector<std::string> cResources::mountedKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : mPaks) keys.push_back(entry.first);
    return keys;
}

std::optional<uint16_t> cResources::firstShapeOf(const std::string& shapeFile) const {
    for (const ShapeFile& file : mShapeFiles)
        if (file.name == shapeFile) return file.first;
    return std::nullopt;
}

PakFile* cResources::getPak(const std::string& key) const {
    auto found = mPaks.find(key);
    return found == mPaks.end() ? nullptr : found->second.get();
}

std::vector<uint8_t> readStream(std::unique_ptr<std::istream> stream) {
    if (!stream) return {};
    // Rewinds first, so a stream that was partly read still yields its whole content.
    stream->seekg(0);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
}

