#pragma once

#include <cstdint>
#include <vector>

// One known build of the game's executable: the file offset of every table
// the editor reads out of it. Tables that a build does not carry are 0.
struct cExeVersion {
    const char* name;              // how the build is named to the user
    uint32_t signature;            // offset of the 9 bytes "DUNE2.EXE"
    uint32_t unitTable;            // 27 records of 90 bytes
    uint32_t structureTable;       // 19 records of 96 bytes
    uint32_t houseTable;           // 6 records of 30 bytes
    uint32_t pointerBase;          // subtracted from a stored text pointer
    uint32_t generatorTables;      // 21 stamp offsets, then 42 interpolation pairs
    uint32_t landscapeTable;       // 28 bytes per landscape type
    uint32_t stepXTable;           // 256 signed x steps per 8-bit direction
    uint32_t stepYTable;           // 256 signed y steps per 8-bit direction
    uint32_t column9;              // known for every build, never read
    uint32_t mapScaleTable;        // per map scale: first column, first row, width, height
    uint32_t tileLandscapeTable;   // 16-bit landscape type per terrain tile
    uint32_t actionTable;          // 14 records of 12 bytes
    uint32_t layoutTileCounts;     // 16-bit cell count per structure layout
    uint32_t layoutTiles;          // nine 16-bit cell offsets per layout
    uint32_t orientationFrames;    // two sets of eight {frame, flags}
    uint32_t animationFrames;      // bytes indexed by animation counter modulo 4
    uint32_t turretOffsets;        // two sets of {x, y} per body frame
    uint32_t nameTable;            // six movement names, then five team action names
    // The US 1.0 release ships without the buttons and CHOAM shape files
    // ("BTTN.ENG", "CHOAM.ENG"); for it those two may be absent, no other.
    bool shapeFilesOptional;

    // The known builds in the order they are tried; the first match wins.
    static const std::vector<cExeVersion>& all();
};
