#pragma once

#include <string>
#include <vector>

// The name lists the dialogs offer, in index order, from the game's tables
// through gAppState. A missing record gives an empty name.
class cGameNames {
public:
    // Houses 0-5, through cAppState::getHouse (which makes missing records).
    static std::vector<std::string> houses();
    // Unit types 0 to count - 1.
    static std::vector<std::string> unitTypes(int count);
    static std::vector<std::string> teamActions();
    static std::vector<std::string> movements();
    static std::vector<std::string> locations();
    // The name of house `index`, or "" for an index outside 0-5.
    static std::string house(int index);
};
