#pragma once

#include <string_view>

// Equal but for ASCII letter case, as the game compares the names in a scenario.
bool sameIgnoringCase(std::string_view a, std::string_view b);
