#pragma once

#include <cstdint>
#include <string>

// What the user calls a landscape type of the game (0 sand ... 14 spice
// bloom), for the status line; "Unknown terrain" for any other number.
std::string landscapeTypeName(uint16_t type);
