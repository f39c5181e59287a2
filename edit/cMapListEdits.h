#pragma once

#include <cstdint>
#include <string>

// The map panel's edits of a scenario cell list ("Field", "Bloom",
// "Special": decimal positions separated by commas). Entries are compared as
// whole texts, so 123 is not found in "1234".
class cMapListEdits {
public:
    // Appends the position unless an entry already reads exactly so; false
    // when the list was left as it was.
    static bool add(std::string& list, uint16_t position);
    // Removes the first entry that reads exactly as the position; the other
    // entries keep their order, separated by single commas. False when no
    // entry matched.
    static bool remove(std::string& list, uint16_t position);
    static bool contains(const std::string& list, uint16_t position);
};
