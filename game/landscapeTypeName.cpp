/*
 * Turns a landscape type number into its display name through a fixed table.
 */
#include "game/landscapeTypeName.h"

#include <array>

std::string landscapeTypeName(uint16_t type) {
    static const std::array<const char*, 15> names = {
        "Sand",  "Partial rock", "Dunes", "Partial dunes", "Rock",          "Mostly rock",   "Mountain",    "Partial mountain",
        "Spice", "Thick spice",  "Concrete slab", "Wall",  "Structure", "Destroyed wall", "Spice bloom"};
    // Numbers from 15 up fall past the table.
    return type < names.size() ? names[type] : "Unknown terrain";
}
