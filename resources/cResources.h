#pragma once

#include "formats/IcnFile.h"
#include "formats/PakFile.h"
#include "formats/PalFile.h"
#include "formats/readFileBounded.h"
#include "formats/SurfacePtr.h"
#include "resources/cStartupFailure.h"
#include "scenario/cActionType.h"
#include "scenario/cGameExe.h"
#include "scenario/cHouseType.h"
#include "scenario/cStructureType.h"
#include "scenario/cUnitType.h"

#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The resource manager: loads the game's data once at start-up and owns it
// for the whole run: the executable's tables and the type records built from
// them, the mounted archives, the palette, the tile set and every shape.
// Tiles, mirrored shapes and tile groups are made on first request and kept;
// every surface it hands out stays its own (callers may change its palette).
class cResources {
public:
    // An empty data directory means names are used as they stand; otherwise a
    // separator is appended when missing. Reads no file.
    explicit cResources(const std::string& dataDirectory);
    ~cResources();

    // The start-up sequence: the executable and its build, the game
    // archives, the palette, the tile set, the special tiles and the shapes.
    // Nothing when all is loaded, else what failed; the caller decides how to
    // tell the user.
    std::optional<cStartupFailure> load();

    // The 16 x 16 tile, decoded on first request; null for a tile the set does not hold.
    SDL_Surface* getTile(uint16_t tile);
    // Mode 0: the shape as decoded; 1: its mirror image, made on first
    // request; any other mode gives mode 0. Null for a shape never loaded.
    SDL_Surface* getShape(uint16_t shape, uint16_t mode);
    // The tile numbers of an ICON.MAP group; empty for a group the index does not hold.
    const std::vector<uint32_t>& getTileGroup(uint16_t group);

    // Type records, built on first request and kept. Null for an index
    // outside the table (or before an executable is loaded), so a fallback
    // index from a name search (house 6, action 0xFFFF) is answered safely.
    const cUnitType* getUnitType(uint16_t index);
    const cStructureType* getStructureType(uint16_t index);
    const cHouseType* getHouseType(uint16_t index);
    const cActionType* getActionType(uint16_t index);
    // "" for an index outside the names, or a build without the name table.
    std::string getMovementName(uint16_t index) const;
    std::string getTeamActionName(uint16_t index) const;

    // Exact, case-sensitive searches; a name not found gives the fixed index
    // noted beside each.
    uint16_t findUnitType(const std::string& name);           // 0
    uint16_t findStructureType(const std::string& name);      // 0
    uint16_t findHouseType(const std::string& name);          // 6
    uint16_t findActionType(const std::string& name);         // 0xFFFF
    uint16_t findTeamAction(const std::string& name) const;   // 0
    // Also takes "Track" for "Tracked" and "Wheel" for "Wheeled".
    uint16_t findMovementType(const std::string& name) const; // 0

    // The whole file, at most sizeLimit bytes; throws what
    // formats::readFileBounded throws when it is absent, not a regular file,
    // too large or unreadable. With fromDataDir the name is looked up in the
    // data directory, and when no file has exactly that name, one whose name
    // differs only in ASCII case is taken; otherwise the name is used as a
    // path of its own.
    std::vector<uint8_t> readDataFile(const std::string& name, bool fromDataDir,
                                      size_t sizeLimit = formats::archiveSizeLimit) const;

    // Mounts the archive under the lowercased key (the file name when key is
    // empty), replacing what was mounted there. False, with the mounted
    // archives unchanged, when the file cannot be read or is not an archive.
    bool mountPak(const std::string& fileName, bool fromDataDir, const std::string& key);
    void unmountPak(const std::string& key);
    // DUNE.PAK, ENGLISH.PAK, SCENARIO.PAK from the data directory, stopping at the first failure.
    bool mountGamePaks();

    // The member from the first archive (by key order) that holds it intact, or null.
    std::unique_ptr<std::istream> openFile(const std::string& name) const;
    std::optional<std::string> readPakFile(const std::string& name) const;
    // The archive mounted under exactly this key, or null; it stays owned here.
    PakFile* getPak(const std::string& key) const;

    std::string dataDirectory;
    std::unique_ptr<cGameExe> gameExe;
    std::map<uint16_t, std::unique_ptr<cHouseType>> houseTypes;
    std::map<uint16_t, std::unique_ptr<cStructureType>> structureTypes;
    std::map<uint16_t, std::unique_ptr<cUnitType>> unitTypes;
    std::map<uint16_t, std::unique_ptr<cActionType>> actionTypes;
    // Ordered by byte-wise key comparison, which is also the lookup order.
    std::map<std::string, std::unique_ptr<PakFile>> paks;
    // Entry i (an 8-bit orientation): bits 0-2 the 8-way direction
    // ((i + 16) mod 256) / 32, bits 4-7 the 16-way direction ((i + 8) mod 256) / 16.
    std::array<uint8_t, 256> directionTable;
    std::map<uint16_t, SurfacePtr> tiles;                          // null entries: tiles the set lacks
    std::map<uint16_t, std::map<uint16_t, SurfacePtr>> shapes;     // shape number -> mode -> surface
    std::map<uint16_t, std::vector<uint32_t>> tileGroups;
    std::vector<uint8_t> mapData;                                  // "ICON.MAP" as read
    std::unique_ptr<IcnFile> icn;
    std::unique_ptr<PalFile> palFile;
    formats::Palette palette;                                      // the game palette, "IBM.PAL"
    uint16_t bloomTile = 0;       // first tile of ICON.MAP group 10: blooms and special cells
    uint16_t slabTile = 0;        // third tile of group 8: shown under a structure of type 1
    uint16_t group6Tile = 0;      // first tile of group 6
    uint16_t landscapeTile = 0;   // first tile of group 9, where the tile landscape table starts

    // Where the shapes came from, in numbering order; files a build lacks are not listed.
    struct ShapeFile {
        std::string name;
        uint16_t first;   // shape number of its frame 0
        uint16_t count;
    };
    std::vector<ShapeFile> shapeFiles;

private:
    std::string findInDataDirectory(const std::string& name) const;
    std::optional<cStartupFailure> loadGameExe();
    void mountPakOrThrow(const std::string& fileName, bool fromDataDir, const std::string& key);
    std::optional<cStartupFailure> mountGamePaksForStartup();
    std::optional<std::string> readGraphicsMember(const std::string& name) const;
    std::vector<uint8_t> readRequiredGraphicsMember(const std::string& name) const;
    void loadPalette();
    void loadTileSet();
    void readSpecialTiles();
    void loadShapes();
    void loadShapeFile(const std::string& name, const std::string& bytes);
};

// The stream's whole content (empty for an empty or null stream); the stream is consumed.
std::vector<uint8_t> readStream(std::unique_ptr<std::istream> stream);
