/*
 * Gives a path's last component; a path ending in a separator gives an empty name.
 */
#include "app/fileNameOf.h"

#include <filesystem>

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }
