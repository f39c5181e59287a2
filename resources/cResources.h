#pragma once

#include "formats/IcnFile.h"
#include "formats/PakFile.h"
#include "formats/PalFile.h"
#include "formats/ShpFile.h"
#include "formats/readFileBounded.h"
#include "formats/SurfacePtr.h"
#include "resources/cStartupFailure.h"
#include "game/cGameTables.h"

#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The resource manager: loads the game's data once at start-up and owns it
// for the whole run: the executable's tables (through cGameTables), the
// mounted archives, the palette, the tile set and the shape files. Tiles,
// shapes, mirrored shapes and tile groups are made on first request and kept:
// a run uses few of them. Every surface it hands out stays its own (callers
// may change its palette).
class cResources {
public:
    // Where the frames of one shape file went, in numbering order.
    struct ShapeFile {
        std::string name;
        uint16_t first;   // shape number of its frame 0
        uint16_t count;
    };

    // An empty data directory means names are used as they stand; otherwise a
    // separator is appended when missing. Reads no file.
    explicit cResources(const std::string& dataDirectory);
    ~cResources();
    cResources(const cResources&) = delete;
    cResources& operator=(const cResources&) = delete;

    // The start-up sequence: the executable and its build, the game
    // archives, the palette, the tile set, the special tiles and the shape
    // files, whose frame tables and frames are checked; then every index the
    // renderers follow from the executable's tables into them.
    // Nothing when all is loaded, else what failed; the caller decides how to
    // tell the user.
    std::optional<cStartupFailure> load();

    cGameTables& tables() { return mTables; }
    const cGameTables& tables() const { return mTables; }
    const std::string& dataDirectory() const { return mDataDirectory; }

    // The 16 x 16 tile, decoded on first request; null for a tile the set does not hold.
    SDL_Surface* getTile(uint16_t tile);
    // Mode 0: the shape as decoded; 1: its mirror image; any other mode gives
    // mode 0. Each is made on first request. Null for a shape no file holds.
    SDL_Surface* getShape(uint16_t shape, uint16_t mode);
    // The number of shapes the files hold (they are numbered from 0).
    size_t shapeCount() const;
    // Files a build lacks are not listed.
    const std::vector<ShapeFile>& shapeFiles() const { return mShapeFiles; }
    // The first shape number of the file, or nothing when it was not loaded.
    std::optional<uint16_t> firstShapeOf(const std::string& shapeFile) const;
    // The tile numbers of an ICON.MAP group; empty for a group the index does not hold.
    const std::vector<uint32_t>& getTileGroup(uint16_t group);

    // The game palette, "IBM.PAL".
    const formats::Palette& palette() const { return mPalette; }
    // "ICON.MAP" as read.
    const std::vector<uint8_t>& mapData() const { return mMapData; }
    uint16_t bloomTile() const { return mBloomTile; }
    uint16_t slabTile() const { return mSlabTile; }
    uint16_t group6Tile() const { return mGroup6Tile; }
    uint16_t landscapeTile() const { return mLandscapeTile; }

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
    // The keys of the mounted archives, in lookup order.
    std::vector<std::string> mountedKeys() const;

    // The member from the first archive (by key order) that holds it intact, or null.
    std::unique_ptr<std::istream> openFile(const std::string& name) const;
    // The same, telling an absent member from a damaged one: nothing when no
    // archive lists it; formats::Exception (the first damage found) when the
    // archives that list it hold it damaged, e.g. cut off by a truncated archive.
    std::optional<std::string> readMember(const std::string& name) const;
    std::optional<std::string> readPakFile(const std::string& name) const;
    // The archive mounted under exactly this key, or null; it stays owned here.
    PakFile* getPak(const std::string& key) const;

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
    std::optional<cStartupFailure> checkDrawingTables();
    // The shape's frame decoded from its file; null when no file holds it.
    SurfacePtr decodeShape(uint16_t shape) const;

    std::string mDataDirectory;
    cGameTables mTables;
    // Ordered by byte-wise key comparison, which is also the lookup order.
    std::map<std::string, std::unique_ptr<PakFile>> mPaks;
    std::map<uint16_t, SurfacePtr> mTiles;                          // null entries: tiles the set lacks
    std::map<uint16_t, std::map<uint16_t, SurfacePtr>> mShapes;     // shape number -> mode -> surface
    std::map<uint16_t, std::vector<uint32_t>> mTileGroups;
    std::vector<uint8_t> mMapData;
    std::unique_ptr<IcnFile> mIcn;
    std::unique_ptr<PalFile> mPalFile;
    formats::Palette mPalette;
    uint16_t mBloomTile = 0;       // first tile of ICON.MAP group 10: blooms and special cells
    uint16_t mSlabTile = 0;        // third tile of group 8: shown under a structure of type 1
    uint16_t mGroup6Tile = 0;      // first tile of group 6
    uint16_t mLandscapeTile = 0;   // first tile of group 9, where the tile landscape table starts
    std::vector<ShapeFile> mShapeFiles;
    // The readers of mShapeFiles, in the same order.
    std::vector<std::unique_ptr<ShpFile>> mShpFiles;
};

// The stream's whole content (empty for an empty or null stream); the stream is consumed.
std::vector<uint8_t> readStream(std::unique_ptr<std::istream> stream);
