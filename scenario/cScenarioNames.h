#pragma once

#include <optional>
#include <string>

class cResources;

// The game's type names as scenario files write them. Lookups by name answer
// "not found" instead of the resource manager's fallback indexes (house 6,
// unit type 0, ...), so that the readers can tell a name the file really
// gives from one that matches nothing. Indexes outside a table have no name.
class cScenarioNames {
public:
    explicit cScenarioNames(cResources& resources) : mResources(resources) {}

    std::optional<int> house(const std::string& name) const;
    std::optional<int> unitType(const std::string& name) const;
    std::optional<int> structureType(const std::string& name) const;
    std::optional<int> action(const std::string& name) const;
    std::optional<int> teamAction(const std::string& name) const;
    // Also takes "Track" and "Wheel" for the executable's "Tracked" and "Wheeled".
    std::optional<int> movement(const std::string& name) const;

    std::string houseName(int index) const;
    std::string unitTypeName(int index) const;
    std::string structureTypeName(int index) const;
    std::string actionName(int index) const;
    std::string teamActionName(int index) const;
    std::string movementName(int index) const;

private:
    cResources& mResources;
};
