// The generator's maps over every seed against digests stored before its
// speed work: for the demo data set's tables always, for the game's own
// tables when HALVEX_GAME_DATA names a folder with the game's files.
#include "fixtures/GameLandscape.h"
#include "fixtures/MapDigest.h"
#include "model/StoredMapDigests.h"
#include "model/cMapGenerator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

struct StoredDigest {
    const char* name;
    uint64_t everySeed;
    const uint64_t* sample;
};

const StoredDigest demo{"demo", storedDigests::demoEverySeed, storedDigests::demoSample};
const StoredDigest game{"game", storedDigests::gameEverySeed, storedDigests::gameSample};

std::optional<cLandscapeTables> tablesOf(const StoredDigest& stored) {
    if (&stored == &demo)
        return fixtures::demoLandscapeTables();
    if (const char* folder = std::getenv("HALVEX_GAME_DATA"))
        return fixtures::landscapeTablesFromFolder(folder);
    return std::nullopt;
}

TEST(MapGeneratorDigestTest, SampledSeedsGiveTheStoredMaps) {
    for (const StoredDigest* stored : {&demo, &game}) {
        const std::optional<cLandscapeTables> tables = tablesOf(*stored);
        if (!tables)
            continue;
        cMapGenerator generator(*tables);
        for (int k = 0; k < fixtures::MapDigest::sampleCount; ++k) {
            const int seed = fixtures::MapDigest::sampleSeed(k);
            generator.generate(seed);
            ASSERT_EQ(fixtures::mapHash(generator), stored->sample[k]) << stored->name << " tables, seed " << seed;
        }
    }
}

TEST(MapGeneratorDigestTest, EverySeedGivesTheStoredMaps) {
    for (const StoredDigest* stored : {&demo, &game}) {
        const std::optional<cLandscapeTables> tables = tablesOf(*stored);
        if (!tables)
            continue;
        EXPECT_EQ(fixtures::digestEverySeed(*tables).everySeed, stored->everySeed) << stored->name << " tables";
    }
}

} // namespace
