#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace formats {

// The largest game archive or executable taken in: the real ones are a few
// megabytes, so anything far larger is not a game file.
constexpr size_t archiveSizeLimit = size_t(64) << 20;
// The largest scenario taken in; the game's own stay below 10 kB.
constexpr size_t scenarioSizeLimit = size_t(4) << 20;

// The whole regular file at `path`, taken in with one read of its size, so a
// FIFO, a device or a file that keeps growing can neither block the caller nor
// fill its memory. Throws FileNotFoundException when nothing is there, and
// FileException (naming the file) for a folder, anything else that is not a
// regular file, a file above `sizeLimit` bytes, or one that cannot be read whole.
std::vector<uint8_t> readFileBounded(const std::string& path, size_t sizeLimit);

} // namespace formats
