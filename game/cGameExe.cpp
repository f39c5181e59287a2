/*
 * Holds the executable image and the known build matched by its signature, and serves every table
 * read through that build's offsets. kTables gives each table's byte size, keyed by the member
 * pointer to its offset column, and whether a build may leave it at 0. table() cuts exact-size
 * views from this, and the typed accessors check their indices before reading. checkTables first
 * checks that each table fits in the file, then that each text pointer resolves, then that each
 * cross-table index stored in the image is in range. Every read after construction needs a matched
 * build; row() throws otherwise.
 */
#include "game/cGameExe.h"

#include "formats/Exception.h"
#include "game/cActionType.h"
#include "game/cHouseType.h"
#include "game/cStructureType.h"
#include "game/cUnitType.h"

#include <cstring>

namespace {

const char* const kLocation = "cGameExe";
const char kSignature[] = "DUNE2.EXE";
// sizeof counts the terminating zero, so 9 bytes are compared.
constexpr size_t kSignatureLength = sizeof kSignature - 1;

// Each pair is four 16-bit values, 8 bytes; only their low bytes at 0, 2, 4 and 6 are read.
constexpr size_t kGeneratorPairSize = 8;
// Nine 16-bit cell offsets: 18 bytes per layout.
constexpr size_t kLayoutSize = 2 * cGameExe::layoutCells;
// Eight 4-byte entries per set; each drawing table holds two sets, 64 bytes.
constexpr size_t kDrawingSetSize = 32;
constexpr uint16_t kAnimationFrameCount = 4;
// 6 + 5 = 11 four-byte text pointers.
constexpr uint16_t kNameCount = cGameExe::movementNameCount + cGameExe::teamActionNameCount;

// `column` picks the offset out of any cExeVersion, so one list serves every build.
struct TableInfo {
    const char* what;
    uint32_t cExeVersion::*column;
    size_t size;
    bool optional;  // Build 1 carries no drawing or name tables
};

// Sizes are exact view lengths. For example, the generator tables are 21 one-byte stamp offsets
// followed by 42 × 8 pair bytes, 357 bytes in all, and the map scale table is 3 × 8 = 24 bytes.
const TableInfo kTables[] = {
    {"unit table", &cExeVersion::unitTable, cUnitType::count * cUnitType::entrySize, false},
    {"structure table", &cExeVersion::structureTable, cStructureType::count * cStructureType::entrySize, false},
    {"house table", &cExeVersion::houseTable, cHouseType::count * cHouseType::entrySize, false},
    {"action table", &cExeVersion::actionTable, cActionType::count * cActionType::entrySize, false},
    {"landscape generator tables", &cExeVersion::generatorTables,
     cGameExe::stampOffsetCount + cGameExe::generatorPairCount * kGeneratorPairSize, false},
    {"landscape table", &cExeVersion::landscapeTable, cGameExe::landscapeTypeCount * cGameExe::landscapeRecordSize, false},
    {"x step table", &cExeVersion::stepXTable, 256, false},
    {"y step table", &cExeVersion::stepYTable, 256, false},
    {"map scale table", &cExeVersion::mapScaleTable, cGameExe::mapScaleCount * 8, false},
    {"tile landscape table", &cExeVersion::tileLandscapeTable, cGameExe::tileLandscapeCount * 2, false},
    {"layout cell counts", &cExeVersion::layoutTileCounts, cGameExe::layoutCount * 2, false},
    {"layout cells", &cExeVersion::layoutTiles, cGameExe::layoutCount * kLayoutSize, false},
    {"orientation frames", &cExeVersion::orientationFrames, 2 * kDrawingSetSize, true},
    {"animation frames", &cExeVersion::animationFrames, kAnimationFrameCount, true},
    {"turret offsets", &cExeVersion::turretOffsets, 2 * kDrawingSetSize, true},
    {"name table", &cExeVersion::nameTable, kNameCount * 4, true},
};

// A column not in kTables throws, such as `signature` or `column9`.
const TableInfo& tableInfo(uint32_t cExeVersion::*column) {
    for (const TableInfo& info : kTables)
        if (info.column == column) return info;
    throw formats::Exception(kLocation, "Unknown table.");
}

// textPointers lists the offsets inside one entry where a 32-bit text pointer is stored.
struct RecordInfo {
    const char* what;
    uint32_t cExeVersion::*column;
    uint16_t count;
    size_t entrySize;
    std::vector<size_t> textPointers;
};

// Record must expose static count, entrySize and textPointers, as cActionType does.
template <class Record>
RecordInfo recordInfo(const char* what, uint32_t cExeVersion::*column) {
    return {what, column, Record::count, Record::entrySize,
            std::vector<size_t>(Record::textPointers.begin(), Record::textPointers.end())};
}

// A text pointer's failure, told with the record that holds it.
void checkText(const cGameExe& exe, const char* what, uint16_t index, uint32_t pointer) {
    // The text itself is dropped; only whether getString throws matters here.
    try {
        exe.getString(pointer);
    } catch (const formats::Exception& e) {
        throw formats::Exception(kLocation, formats::formatMessage("%s entry %u: ", what, index) + e.message);
    }
}

void checkIndex(const char* what, uint32_t index, uint32_t count) {
    if (index >= count)
        throw formats::Exception(kLocation, formats::formatMessage("%s index %u is outside the table (%u entries).",
                                                                   what, index, count));
}

// A value stored in the image that indexes another table: `fileOffset` is
// where it is stored, so that a damaged byte can be found.
void checkHeldIndex(const char* what, uint32_t fileOffset, uint32_t value, uint32_t count) {
    if (value >= count)
        throw formats::Exception(kLocation, formats::formatMessage("%s at offset 0x%X is %u; it must be below %u.",
                                                                   what, fileOffset, value, count));
}

constexpr unsigned kMapSide = 64;

// A map scale's play area must hold a cell and lie inside the map: the
// playfield and the pictures of the map are sized from it.
void checkPlayArea(uint16_t scale, uint32_t fileOffset, const cGameExe::MapScale& area) {
    // Example: x=1 with width 62 ends at 63, inside. x=10 with width 60 ends at 70, refused. The
    // 16-bit fields add as int, so the sums cannot wrap.
    const bool inside = area.width > 0 && area.height > 0 && area.x + area.width <= kMapSide &&
                        area.y + area.height <= kMapSide;
    if (!inside)
        throw formats::Exception(
            kLocation, formats::formatMessage("Map scale %u at offset 0x%X is the area x=%u y=%u width=%u height=%u; it "
                                              "must hold a cell and lie inside the %u x %u map.",
                                              unsigned(scale), fileOffset, unsigned(area.x), unsigned(area.y),
                                              unsigned(area.width), unsigned(area.height), kMapSide, kMapSide));
}

// The generator's pairs name cells of a coarse block and its far corner.
constexpr uint8_t kPairCoordinateCount = 5;
// Offsets of the indices inside a record.
constexpr size_t kStructureLayoutAt = 0x3A;
constexpr size_t kUnitMovementAt = 0x3C;

} // namespace

// The result of matchVersion is not checked here; an unmatched image only fails later, when row()
// is reached.
cGameExe::cGameExe(std::vector<uint8_t> image) : mImage(std::move(image)) { matchVersion(); }

// mVersion is cleared first, so a failed rematch leaves version() null. The contains test keeps
// memcmp inside a file shorter than a candidate's signature offset.
bool cGameExe::matchVersion() {
    mVersion = nullptr;
    formats::ByteReader reader(mImage, kLocation);
    for (const cExeVersion& candidate : cExeVersion::all()) {
        if (!reader.contains(candidate.signature, kSignatureLength)) continue;
        // The first candidate wins, so the order of cExeVersion::all() decides between builds.
        if (std::memcmp(mImage.data() + candidate.signature, kSignature, kSignatureLength) == 0) {
            mVersion = &candidate;
            return true;
        }
    }
    return false;
}

const cExeVersion& cGameExe::row() const {
    if (!mVersion) throw formats::Exception(kLocation, "The executable matches no known build.");
    return *mVersion;
}

void cGameExe::checkTables() const {
    const cExeVersion& build = row();
    formats::ByteReader reader(mImage, kLocation);
    for (const TableInfo& info : kTables) {
        // Only an optional table is skipped at offset 0; a required table at 0 is still checked as
        // lying at the file start.
        uint32_t offset = build.*info.column;
        if (offset == 0 && info.optional) continue;
        if (!reader.contains(offset, info.size))
            throw formats::Exception(
                kLocation, formats::formatMessage("The executable is too short for the %s of %s: it needs bytes up to "
                                                  "0x%zX, the file has 0x%zX.",
                                                  info.what, build.name, offset + info.size, mImage.size()));
    }
    // Texts and held indices are read through entry() and the table views, so they run only after
    // every table is known to fit.
    checkRecordTexts();
    checkHeldIndices();
}

void cGameExe::checkRecordTexts() const {
    const cExeVersion& build = row();
    const RecordInfo records[] = {recordInfo<cUnitType>("Unit", &cExeVersion::unitTable),
                                  recordInfo<cStructureType>("Structure", &cExeVersion::structureTable),
                                  recordInfo<cHouseType>("House", &cExeVersion::houseTable),
                                  recordInfo<cActionType>("Action", &cExeVersion::actionTable)};
    for (const RecordInfo& info : records)
        for (uint16_t i = 0; i < info.count; ++i) {
            formats::ByteReader e = entry(build.*info.column, info.entrySize, info.count, i);
            for (size_t at : info.textPointers) checkText(*this, info.what, i, e.peekUint32LE(at));
        }
    // Build 1 carries no name table, so its eleven pointers are checked only when the offset is
    // set.
    if (build.nameTable)
        for (uint16_t i = 0; i < kNameCount; ++i) checkText(*this, "Name table", i, nameTable().peekUint32LE(4 * i));
}

// Every index the editor takes from one table into another, so that no
// lookup made while drawing or loading a scenario can fall outside.
void cGameExe::checkHeldIndices() const {
    const cExeVersion& build = row();
    for (uint16_t i = 0; i < cStructureType::count; ++i) {
        // `at` is computed apart from the reader so that the message names the file offset of the
        // damaged byte.
        const uint32_t at = build.structureTable + cStructureType::entrySize * i + kStructureLayoutAt;
        checkHeldIndex("A structure's layout", at, entry(build.structureTable, cStructureType::entrySize,
                                                           cStructureType::count, i).peekUint16LE(kStructureLayoutAt),
                       layoutCount);
    }
    for (uint16_t i = 0; i < cUnitType::count; ++i) {
        const uint32_t at = build.unitTable + cUnitType::entrySize * i + kUnitMovementAt;
        checkHeldIndex("A unit's movement type", at,
                       entry(build.unitTable, cUnitType::entrySize, cUnitType::count, i).peekUint16LE(kUnitMovementAt),
                       movementNameCount);
    }
    // A count may be 0 to 9 inclusive, hence the limit of layoutCells + 1.
    for (uint16_t layout = 0; layout < layoutCount; ++layout)
        checkHeldIndex("A layout's cell count", build.layoutTileCounts + 2 * layout, layoutTileCount(layout),
                       layoutCells + 1);
    for (uint16_t i = 0; i < tileLandscapeCount; ++i)
        checkHeldIndex("A tile's landscape type", build.tileLandscapeTable + 2 * i, tileLandscape(i), landscapeTypeCount);
    for (uint16_t e = 0; e < generatorPairCount; ++e) {
        const GeneratorPair pair = generatorPair(e);
        // The pairs follow the 21 stamp offsets; each of the four 16-bit values is reported at at
        // + 2k.
        const uint32_t at = build.generatorTables + stampOffsetCount + kGeneratorPairSize * e;
        const uint8_t coordinates[] = {pair.ax, pair.ay, pair.bx, pair.by};
        for (size_t k = 0; k < 4; ++k)
            checkHeldIndex("An interpolation pair's cell", uint32_t(at + 2 * k), coordinates[k], kPairCoordinateCount);
    }
    for (uint16_t scale = 0; scale < mapScaleCount; ++scale)
        checkPlayArea(scale, build.mapScaleTable + 8 * scale, mapScale(scale));
}

// The subtraction is unsigned, so a pointer below pointerBase wraps to a huge offset, which the
// size test then refuses. A missing terminator becomes a message naming the pointer.
std::string cGameExe::getString(uint32_t pointer) const {
    if (pointer == 0) return "";
    uint32_t offset = pointer - row().pointerBase;
    formats::ByteReader reader(mImage, kLocation);
    if (offset >= mImage.size())
        throw formats::Exception(kLocation,
                                 formats::formatMessage("Text pointer 0x%08X points outside the executable (0x%zX bytes).",
                                                        pointer, mImage.size()));
    reader.seek(offset);
    try {
        return reader.readCString();
    } catch (const formats::Exception&) {
        throw formats::Exception(
            kLocation, formats::formatMessage("Text pointer 0x%08X: the text runs to the end of the executable.", pointer));
    }
}

// The index is checked against `count` before the offset is computed; the view is cut to exactly
// entrySize bytes at tableOffset + entrySize × index.
formats::ByteReader cGameExe::entry(uint32_t tableOffset, size_t entrySize, uint16_t count, uint16_t index) const {
    checkIndex("Entry", index, count);
    return formats::ByteReader(mImage, kLocation).sub(tableOffset + entrySize * index, entrySize);
}

// An offset of 0 gives an empty view, which the drawing and name accessors test with size() == 0.
formats::ByteReader cGameExe::table(uint32_t cExeVersion::*column) const {
    uint32_t offset = row().*column;
    if (offset == 0) return formats::ByteReader(nullptr, 0, kLocation);
    return formats::ByteReader(mImage, kLocation).sub(offset, tableInfo(column).size);
}

formats::ByteReader cGameExe::generatorTables() const { return table(&cExeVersion::generatorTables); }

formats::ByteReader cGameExe::landscapeTable() const { return table(&cExeVersion::landscapeTable); }

formats::ByteReader cGameExe::stepXTable() const { return table(&cExeVersion::stepXTable); }

formats::ByteReader cGameExe::stepYTable() const { return table(&cExeVersion::stepYTable); }

formats::ByteReader cGameExe::tileLandscapeTable() const { return table(&cExeVersion::tileLandscapeTable); }

formats::ByteReader cGameExe::mapScaleTable() const { return table(&cExeVersion::mapScaleTable); }

formats::ByteReader cGameExe::layoutTileCounts() const { return table(&cExeVersion::layoutTileCounts); }

formats::ByteReader cGameExe::layoutTiles() const { return table(&cExeVersion::layoutTiles); }

formats::ByteReader cGameExe::orientationFrames() const { return table(&cExeVersion::orientationFrames); }

formats::ByteReader cGameExe::animationFrames() const { return table(&cExeVersion::animationFrames); }

formats::ByteReader cGameExe::turretOffsets() const { return table(&cExeVersion::turretOffsets); }

formats::ByteReader cGameExe::nameTable() const { return table(&cExeVersion::nameTable); }

// Stamp offsets are the first 21 bytes of the generator tables, read as signed.
int8_t cGameExe::stampOffset(uint16_t j) const {
    checkIndex("Stamp offset", j, stampOffsetCount);
    return static_cast<int8_t>(generatorTables().peekUint8(j));
}

cGameExe::GeneratorPair cGameExe::generatorPair(uint16_t entryIndex) const {
    checkIndex("Interpolation pair", entryIndex, generatorPairCount);
    // Example: pair 2 starts at 21 + 2 × 8 = 37 within the generator tables.
    formats::ByteReader pair = generatorTables().sub(stampOffsetCount + kGeneratorPairSize * entryIndex, kGeneratorPairSize);
    return {pair.peekUint8(0), pair.peekUint8(2), pair.peekUint8(4), pair.peekUint8(6)};
}

uint8_t cGameExe::landscapeByte(uint16_t type, uint16_t byte) const {
    checkIndex("Landscape type", type, landscapeTypeCount);
    checkIndex("Landscape record byte", byte, landscapeRecordSize);
    // Example: type 2, byte 5 reads byte 2 × 28 + 5 = 61.
    return landscapeTable().peekUint8(type * landscapeRecordSize + byte);
}

// Any uint8_t direction lies below the table's 256 entries, so no index check is made.
int8_t cGameExe::stepX(uint8_t direction) const { return static_cast<int8_t>(stepXTable().peekUint8(direction)); }

int8_t cGameExe::stepY(uint8_t direction) const { return static_cast<int8_t>(stepYTable().peekUint8(direction)); }

uint16_t cGameExe::tileLandscape(uint16_t index) const {
    checkIndex("Tile landscape", index, tileLandscapeCount);
    return tileLandscapeTable().peekUint16LE(2 * index);
}

cGameExe::MapScale cGameExe::mapScale(uint16_t scale) const {
    checkIndex("Map scale", scale, mapScaleCount);
    formats::ByteReader r = mapScaleTable().sub(8 * scale, 8);
    // Each 8-byte entry is x, y, width and height as 16-bit little-endian values.
    return {r.peekUint16LE(0), r.peekUint16LE(2), r.peekUint16LE(4), r.peekUint16LE(6)};
}

uint16_t cGameExe::layoutTileCount(uint16_t layout) const {
    checkIndex("Layout", layout, layoutCount);
    return layoutTileCounts().peekUint16LE(2 * layout);
}

uint16_t cGameExe::layoutTile(uint16_t layout, uint16_t k) const {
    checkIndex("Layout", layout, layoutCount);
    checkIndex("Layout cell", k, layoutCells);
    // Example: layout 3, cell 4 reads at 3 × 18 + 2 × 4 = 62.
    return layoutTiles().peekUint16LE(kLayoutSize * layout + 2 * k);
}

cGameExe::OrientationFrame cGameExe::orientationFrame(uint16_t set, uint16_t direction) const {
    checkIndex("Orientation set", set, 2);
    // The indices are checked even for a build without the table, before the empty view gives {0,
    // 0}.
    checkIndex("Direction", direction, 8);
    formats::ByteReader frames = orientationFrames();
    if (frames.size() == 0) return {0, 0};
    // Example: set 1, direction 3 reads at 32 + 12 = 44.
    size_t at = kDrawingSetSize * set + 4 * direction;
    return {frames.peekUint16LE(at), frames.peekUint16LE(at + 2)};
}

uint8_t cGameExe::animationFrame(uint16_t counter) const {
    formats::ByteReader frames = animationFrames();
    // The counter wraps modulo 4, so every counter is valid; with no table the answer is 0.
    return frames.size() == 0 ? 0 : frames.peekUint8(counter % kAnimationFrameCount);
}

cGameExe::TurretOffset cGameExe::turretOffset(uint16_t set, uint16_t frame) const {
    checkIndex("Turret offset set", set, 2);
    checkIndex("Turret frame", frame, 8);
    formats::ByteReader offsets = turretOffsets();
    if (offsets.size() == 0) return {0, 0};
    size_t at = kDrawingSetSize * set + 4 * frame;
    // The stored 16-bit values are reinterpreted as signed, so offsets may be negative.
    return {static_cast<int16_t>(offsets.peekUint16LE(at)), static_cast<int16_t>(offsets.peekUint16LE(at + 2))};
}

// entryIndex is not checked here; movementName and teamActionName bound it before calling.
std::string cGameExe::nameAt(uint16_t entryIndex) const {
    formats::ByteReader names = nameTable();
    if (names.size() == 0) return "";
    return getString(names.peekUint32LE(4 * entryIndex));
}

std::string cGameExe::movementName(uint16_t index) const {
    return index < movementNameCount ? nameAt(index) : "";
}

std::string cGameExe::teamActionName(uint16_t index) const {
    // Team action names follow the six movement names, so index 0 reads entry 6.
    return index < teamActionNameCount ? nameAt(movementNameCount + index) : "";
}
