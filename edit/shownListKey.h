#pragma once

#include <string>

// A list entry's key as the Teams and Reinforcements lists show it: as
// written, and a key the game reads as slot 0 because it starts with ';'
// marked so ("; 5 (game slot 0)"); "new" for an entry made in the editor.
std::string shownListKey(const std::string& key);
