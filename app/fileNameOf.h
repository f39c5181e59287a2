#pragma once

#include <string>

// The last part of a path: the name a title or message shows.
std::string fileNameOf(const std::string& path);
