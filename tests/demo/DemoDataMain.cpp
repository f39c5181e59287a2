// halvex-demo-data FOLDER: writes the made-up demo data set into FOLDER, so
// that the editor can be tried without the game's files.
#include "fixtures/DemoDataSet.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvex-demo-data FOLDER\n");
        return 2;
    }
    try {
        DemoDataSet::write(argv[1]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "halvex-demo-data: %s\n", failure.what());
        return 1;
    }
    return 0;
}
