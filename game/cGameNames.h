#pragma once

#include <optional>
#include <string>
#include <vector>

class cGameTables;

// The game's names of houses, unit and structure types, orders, team actions,
// movement types and reinforcement locations, as scenario files write them
// and the dialogs offer them. Lookups by name answer "not found" rather than
// a fallback index, so that readers can tell a name the file really gives from
// one that matches nothing. Indexes outside a table have the name "".
class cGameNames {
public:
    static constexpr int houseCount = 6;
    static constexpr int locationCount = 8;

    explicit cGameNames(cGameTables& tables) : mTables(tables) {}

    std::optional<int> house(const std::string& name) const;
    std::optional<int> unitType(const std::string& name) const;
    std::optional<int> structureType(const std::string& name) const;
    std::optional<int> action(const std::string& name) const;
    std::optional<int> teamAction(const std::string& name) const;
    // Also takes "Track" and "Wheel" for the executable's "Tracked" and "Wheeled".
    std::optional<int> movement(const std::string& name) const;
    // Exact names of the eight reinforcement locations.
    static std::optional<int> location(const std::string& name);

    std::string houseName(int index) const;
    std::string unitTypeName(int index) const;
    std::string structureTypeName(int index) const;
    std::string actionName(int index) const;
    std::string teamActionName(int index) const;
    std::string movementName(int index) const;
    static std::string locationName(int index);

    // The names in index order, for the dialogs' choices.
    std::vector<std::string> houses() const;
    std::vector<std::string> unitTypes(int count) const;
    std::vector<std::string> teamActions() const;
    std::vector<std::string> movements() const;
    static std::vector<std::string> locations();

private:
    cGameTables& mTables;
};
