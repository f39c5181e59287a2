#include "formats/Decode.h"

#include <cstddef>
#include <cstdint>

// The first two bytes choose the output size (below 8 KiB: larger buffers only
// slow the run, the clipping is the same), the rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    std::vector<uint8_t> output((data[0] | (data[1] << 8)) % 8192);
    std::vector<uint8_t> input(data + 2, data + size);
    Decode::decodeFormat80(input, output);
    Decode::expandZeroRuns(input, input.size(), output);
    std::array<uint8_t, 16> table{};
    for (size_t i = 0; i < table.size() && i < input.size(); ++i) table[i] = input[i];
    Decode::remapPixels(output, table);
    return 0;
}
