#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class cGameNames;
class cScenario;

// What a scenario takes of the game's unit pools (every unit and every
// reinforcement holds a slot from the start) and how many structures each
// house has, for the checker and the editor's readouts.
class cScenarioCounts {
public:
    // The unit table's pools: ground units and infantry share the largest.
    enum class Pool { Ground, Air, Saboteur, Sandworm, Frigate };
    static constexpr size_t poolCount = 5;
    static constexpr size_t houseCount = 6;

    static Pool poolOf(uint16_t unitType);
    static size_t slots(Pool pool);
    // The pool in the checker's words ("Carryalls and Ornithopters").
    static const char* poolName(Pool pool);

    explicit cScenarioCounts(const cScenario& scenario);

    size_t used(Pool pool) const { return mUsed[static_cast<size_t>(pool)]; }
    // The house's structures that the game keeps as buildings: concrete
    // slabs and walls become part of the map and are not counted.
    size_t structures(int house) const { return mStructures.at(static_cast<size_t>(house)); }

    // "Units 58/80, Air 3/11", then the smaller pools that are in use.
    std::string poolText() const;
    // "Harkonnen 12, Atreides 3": the houses that have structures; "none".
    std::string structureText(const cGameNames& names) const;

private:
    std::array<size_t, poolCount> mUsed{};
    std::array<size_t, houseCount> mStructures{};
};
