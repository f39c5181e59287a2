#pragma once

#include <functional>
#include <string>

// Replaces the file at `path` only once its new content is wholly on disk:
// `write` fills a temporary file in the same folder (so the final rename never
// crosses file systems); that file is flushed to disk and renamed over the
// target. Any failure removes the temporary file, leaves an existing file
// untouched and throws formats::FileException with the reason.
//
// A symbolic link is followed: the file it names is replaced and the link
// stays. The new file keeps the old one's permission bits, less set-user-ID,
// set-group-ID and sticky. A character device or a FIFO cannot be replaced by
// a file, so it is written in place (`write` gets `path` itself); a folder, a
// block device or a socket is refused.
//
// `write` gets the path to fill and returns false (or throws) when it could
// not write every byte.
void writeFileAtomically(const std::string& path, const std::function<bool(const std::string& tempPath)>& write);

// The same for content already in memory.
void writeFileAtomically(const std::string& path, const std::string& bytes);
