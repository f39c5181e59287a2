#pragma once

#include "formats/ByteReader.h"
#include "game/cExeVersion.h"

#include <cstdint>
#include <string>
#include <vector>

// The game's executable held in memory, with the known build it matched.
// The type records, the landscape generator and the renderer read their
// tables out of it through the offsets of that build.
//
// Every read is checked against the image: a table or text outside the file
// throws formats::Exception with location "cGameExe". checkTables() runs all
// of these checks at once so that a short or damaged file is refused at
// start-up instead of failing later in the middle of drawing.
class cGameExe {
public:
    struct MapScale {
        uint16_t x, y, width, height;   // playable rectangle in cells
    };
    struct OrientationFrame {
        uint16_t frame;                 // frame offset from the first body or turret shape
        uint16_t flags;                 // bit 0: draw mirrored
    };
    struct TurretOffset {
        int16_t x, y;
    };
    struct GeneratorPair {
        uint8_t ax, ay, bx, by;         // low bytes of the four 16-bit values
    };

    static constexpr uint16_t mapScaleCount = 3;
    static constexpr uint16_t layoutCount = 7;
    static constexpr uint16_t layoutCells = 9;
    static constexpr uint16_t landscapeTypeCount = 15;
    static constexpr uint16_t landscapeRecordSize = 28;
    static constexpr uint16_t tileLandscapeCount = 83;
    static constexpr uint16_t stampOffsetCount = 21;
    static constexpr uint16_t generatorPairCount = 42;
    static constexpr uint16_t movementNameCount = 6;
    static constexpr uint16_t teamActionNameCount = 5;

    // Takes the file's bytes and matches them against the known builds.
    explicit cGameExe(std::vector<uint8_t> image);

    // Tries the known builds in order; the first whose offset holds exactly
    // "DUNE2.EXE" becomes version(). False (and version() null) when none does.
    bool matchVersion();
    // Throws formats::Exception naming the first table of the matched build
    // that lies outside the file, the first text pointer that does, or the
    // first index a table holds (a structure's layout, a unit's movement
    // type, a layout's cell count, a tile's landscape type, an interpolation
    // pair's cell) that lies outside the table it indexes, with its offset.
    void checkTables() const;

    const std::vector<uint8_t>& image() const { return mImage; }
    const cExeVersion* version() const { return mVersion; }

    // "" for 0, else the zero-terminated text at pointer - pointerBase.
    std::string getString(uint32_t pointer) const;

    // Entry `index` of a record table of `count` entries; throws for an
    // index outside the table.
    formats::ByteReader entry(uint32_t tableOffset, size_t entrySize, uint16_t count, uint16_t index) const;

    // The raw tables, each a view of exactly the table's bytes. A table the
    // build does not carry (orientation, animation, turret and name tables of
    // Build 1) is an empty view.
    formats::ByteReader generatorTables() const;
    formats::ByteReader landscapeTable() const;
    formats::ByteReader stepXTable() const;
    formats::ByteReader stepYTable() const;
    formats::ByteReader tileLandscapeTable() const;
    formats::ByteReader mapScaleTable() const;
    formats::ByteReader layoutTileCounts() const;
    formats::ByteReader layoutTiles() const;
    formats::ByteReader orientationFrames() const;
    formats::ByteReader animationFrames() const;
    formats::ByteReader turretOffsets() const;
    formats::ByteReader nameTable() const;

    // Typed reads of the same tables. An index outside its table throws.
    int8_t stampOffset(uint16_t j) const;
    GeneratorPair generatorPair(uint16_t entry) const;
    uint8_t landscapeByte(uint16_t type, uint16_t byte) const;
    int8_t stepX(uint8_t direction) const;
    int8_t stepY(uint8_t direction) const;
    uint16_t tileLandscape(uint16_t index) const;
    MapScale mapScale(uint16_t scale) const;
    uint16_t layoutTileCount(uint16_t layout) const;
    uint16_t layoutTile(uint16_t layout, uint16_t k) const;
    // Drawing tables; a build without them answers frame 0, not mirrored,
    // animation 0 and offset (0, 0), so its units are drawn unturned.
    OrientationFrame orientationFrame(uint16_t set, uint16_t direction) const;
    uint8_t animationFrame(uint16_t counter) const;
    TurretOffset turretOffset(uint16_t set, uint16_t frame) const;
    // Name table texts; "" for a build without the table or an index outside it.
    std::string movementName(uint16_t index) const;
    std::string teamActionName(uint16_t index) const;

private:
    formats::ByteReader table(uint32_t cExeVersion::*column) const;
    const cExeVersion& row() const;
    std::string nameAt(uint16_t entry) const;
    void checkRecordTexts() const;
    void checkHeldIndices() const;

    std::vector<uint8_t> mImage;
    const cExeVersion* mVersion = nullptr;
};
