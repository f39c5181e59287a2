// halvex-map-digest NAME [GAME_FOLDER]: prints the generator's digest over
// every seed as the C++ constants tests/model/StoredMapDigests.h keeps, for
// the demo data set's tables or for those of the game in GAME_FOLDER. Run it
// when a change to the generator is meant to change its maps.
#include "fixtures/GameLandscape.h"
#include "fixtures/MapDigest.h"

#include <cinttypes>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: halvex-map-digest NAME [GAME_FOLDER]\n");
        return 2;
    }
    try {
        const cLandscapeTables tables =
            argc == 3 ? fixtures::landscapeTablesFromFolder(argv[2]) : fixtures::demoLandscapeTables();
        const fixtures::MapDigest digest = fixtures::digestEverySeed(tables);
        std::printf("inline constexpr uint64_t %sEverySeed = 0x%016" PRIX64 "ULL;\n", argv[1], digest.everySeed);
        std::printf("inline constexpr uint64_t %sSample[fixtures::MapDigest::sampleCount] = {", argv[1]);
        for (size_t k = 0; k < digest.sample.size(); ++k)
            std::printf("%s0x%016" PRIX64 "ULL,", k % 4 ? " " : "\n    ", digest.sample[k]);
        std::printf("\n};\n");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "halvex-map-digest: %s\n", failure.what());
        return 1;
    }
    return 0;
}
