/*
 * Reads the demo data set once, patches fuzzed bytes into the executable's tables, and continues
 * only when the patched image still matches a version and passes checkTables. From there, every
 * record is read and the map generator builds a grid. Images refused by either check end the run
 * without a failure.
 */
#include "fixtures/DemoDataSet.h"
#include "fixtures/TempDir.h"
#include "formats/Exception.h"
#include "fuzz/fuzzGame.h"
#include "game/cExeVersion.h"
#include "game/cGameExe.h"
#include "game/cGameTables.h"
#include "game/cLandscapeTables.h"
#include "model/cMapGenerator.h"
#include "model/cMapGrid.h"
#include "resources/cResources.h"

#include <array>

namespace {

struct DemoGame {
    std::vector<uint8_t> exe;
    std::vector<uint8_t> iconMap;
};

const DemoGame& demoGame() {
    // The function-local static writes and reads the demo files only on the first call; later runs
    // reuse those bytes.
    static const DemoGame game = [] {
        TempDir folder;
        DemoDataSet::write(folder.path());
        cResources resources(folder.path().string());
        DemoGame read{resources.readDataFile("DUNE2.EXE", true), {}};
        resources.mountGamePaks();
        const std::string map = resources.readPakFile("ICON.MAP").value();
        read.iconMap.assign(map.begin(), map.end());
        return read;
    }();
    return game;
}

// The tables a patch may land in.
constexpr std::array<uint32_t cExeVersion::*, 16> kTables = {
    &cExeVersion::generatorTables,   &cExeVersion::landscapeTable,  &cExeVersion::stepXTable,
    &cExeVersion::stepYTable,        &cExeVersion::mapScaleTable,   &cExeVersion::tileLandscapeTable,
    &cExeVersion::layoutTileCounts,  &cExeVersion::layoutTiles,     &cExeVersion::unitTable,
    &cExeVersion::structureTable,    &cExeVersion::houseTable,      &cExeVersion::actionTable,
    &cExeVersion::orientationFrames, &cExeVersion::animationFrames, &cExeVersion::turretOffsets,
    &cExeVersion::nameTable,
};

// Each 4 bytes of the input after the seed are a patch: the table, a 16-bit
// offset into it and the byte written there.
std::vector<uint8_t> patchedImage(const cExeVersion& version, const uint8_t* data, size_t size) {
    std::vector<uint8_t> image = demoGame().exe;
    for (size_t i = 0; i + 4 <= size; i += 4) {
        // The first byte picks the table modulo 16. For example, bytes 20, 0x10, 0x01, 0xFF pick
        // entry 4 (mapScaleTable) and write 0xFF at offset 0x110 from its start.
        const uint32_t table = version.*kTables[data[i] % kTables.size()];
        const size_t offset = size_t(table) + (data[i + 1] | data[i + 2] << 8);
        // A table address of zero is skipped, and a write that would land past the image's end is
        // dropped.
        if (table && offset < image.size())
            image[offset] = data[i + 3];
    }
    return image;
}

void readEveryRecord(const cGameExe& exe) {
    cGameTables tables;
    // The tables get their own copy of the executable.
    tables.setExe(std::make_unique<cGameExe>(exe));
    for (uint16_t i = 0; i < 32; ++i) {
        tables.unitType(i);
        tables.structureType(i);
        tables.houseType(i);
        tables.actionType(i);
        tables.movementName(i);
        tables.teamActionName(i);
    }
}

} // namespace

// The executable's tables with fuzzed bytes: a file the start-up check takes
// must let every record be read and the map generator finish on any seed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // The unpatched image fixes the version, so the patches land at that version's table
    // addresses.
    cGameExe probe(demoGame().exe);
    probe.matchVersion();
    // The seed is the first two bytes, read low byte first.
    const int seed = data[0] | data[1] << 8;
    cGameExe exe(patchedImage(*probe.version(), data + 2, size - 2));
    if (!exe.matchVersion())
        return 0;
    try {
        exe.checkTables();
    } catch (const formats::Exception&) {
        return 0;
    }
    readEveryRecord(exe);
    const cLandscapeTables tables =
        cLandscapeTables::fromGame(exe, formats::ByteReader(demoGame().iconMap, "ICON.MAP"));
    cMapGenerator generator(tables);
    cMapGrid grid(tables);
    // The list strings are fixed, so only the seed and the patched tables vary between runs.
    grid.build(generator, seed, "1000,2000,3000", "500,600", "700");
    return 0;
}
