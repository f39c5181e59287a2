/*
 * Counts, for one scenario, how many unit-table slots each pool takes and how many structures
 * other than slabs and walls each house owns. The constructor walks every house's units and
 * structures and then the reinforcements, sending each unit type through poolOf to a pool index.
 * poolText and structureText turn the counts into the readout strings. The names and slot sizes of
 * the pools come from one table indexed by the Pool enum.
 */
#include "edit/cScenarioCounts.h"

#include "game/cGameNames.h"
#include "model/cHouse.h"
#include "model/cScenario.h"
#include "model/cStructure.h"
#include "model/cUnit.h"

namespace {

// The constructor indexes mStructures by the scenario's house index, so the two counts must agree
// or a house would fall outside the array.
static_assert(cScenarioCounts::houseCount == cScenario::houseCount);

// The unit types with pools of their own in the game's unit table.
enum UnitType : uint16_t { Carryall = 0, Ornithopter = 1, Saboteur = 6, Sandworm = 25, Frigate = 26 };

struct PoolFacts {
    const char* name;
    const char* shortName;
    size_t slots;
};

// In the order of cScenarioCounts::Pool.
constexpr PoolFacts kPools[cScenarioCounts::poolCount] = {
    {"ground units and infantry", "Units", 80}, {"Carryalls and Ornithopters", "Air", 11},
    {"Saboteurs", "Saboteurs", 2},              {"Sandworms", "Sandworms", 2},
    {"Frigates", "Frigates", 1},
};

// The cast treats the enum as an index into kPools, so reordering Pool without reordering kPools
// would give a pool the facts of another.
const PoolFacts& factsOf(cScenarioCounts::Pool pool) { return kPools[static_cast<size_t>(pool)]; }

} // namespace

cScenarioCounts::Pool cScenarioCounts::poolOf(uint16_t unitType) {
    switch (unitType) {
    case Carryall:
    case Ornithopter:
        return Pool::Air;
    case Frigate:
        return Pool::Frigate;
    case Sandworm:
        return Pool::Sandworm;
    case Saboteur:
        return Pool::Saboteur;
    default:
        return Pool::Ground;
    }
}

size_t cScenarioCounts::slots(Pool pool) { return factsOf(pool).slots; }

const char* cScenarioCounts::poolName(Pool pool) { return factsOf(pool).name; }

cScenarioCounts::cScenarioCounts(const cScenario& scenario) {
    for (int index = 0; index < cScenario::houseCount; ++index) {
        const cHouse& house = scenario.house(index);
        for (const auto& entry : house.units)
            ++mUsed[static_cast<size_t>(poolOf(entry.second->typeIndex))];
        for (const auto& entry : house.structures)
            if (!entry.second->isSlab() && !entry.second->isWall())
                ++mStructures[static_cast<size_t>(index)];
    }
    // Reinforcements go into the same counters as placed units, so a pool can be full even when
    // few units of that kind stand on the map.
    for (const cReinforcement& reinforcement : scenario.reinforcements)
        ++mUsed[static_cast<size_t>(poolOf(reinforcement.unitType))];
}

std::string cScenarioCounts::poolText() const {
    std::string text;
    for (size_t pool = 0; pool < poolCount; ++pool) {
        // Ground and Air come first in the enum, so they are listed even at zero: a scenario with
        // no units gives "Units 0/80, Air 0/11" and nothing more.
        const bool alwaysShown = pool <= static_cast<size_t>(Pool::Air);
        if (!alwaysShown && mUsed[pool] == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::string(kPools[pool].shortName) + " " + std::to_string(mUsed[pool]) + "/" +
                std::to_string(kPools[pool].slots);
    }
    return text;
}

std::string cScenarioCounts::structureText(const cGameNames& names) const {
    std::string text;
    for (size_t house = 0; house < mStructures.size(); ++house) {
        if (mStructures[house] == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += names.houseName(static_cast<int>(house)) + " " + std::to_string(mStructures[house]);
    }
    // A scenario whose houses own only slabs and walls also reads "none", since those never reach
    // mStructures.
    return text.empty() ? std::string("none") : text;
}
