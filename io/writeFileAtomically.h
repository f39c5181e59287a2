#pragma once

#include <functional>
#include <string>

// Replaces the file at `path` only once its new content is wholly on disk:
// `write` fills a temporary file in the same folder (so the final rename never
// crosses file systems); that file is flushed to disk and renamed over `path`.
// Any failure removes the temporary file, leaves an existing file at `path`
// untouched and throws formats::FileException with the reason.
//
// `write` gets the temporary file's path and returns false (or throws) when it
// could not write every byte.
void writeFileAtomically(const std::string& path, const std::function<bool(const std::string& tempPath)>& write);

// The same for content already in memory.
void writeFileAtomically(const std::string& path, const std::string& bytes);
