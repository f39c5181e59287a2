#pragma once

#include <cstdint>
#include <string>

class cGameNames;
class cScenario;

// Adds a cell to, or removes it from, one of the map's lists (spice fields,
// spice blooms, special blooms), and builds the map again as the game would.
struct cEditMapList {
    enum class List { Field, Bloom, Special };
    enum class Change { Add, Remove };

    List list = List::Bloom;
    Change change = Change::Add;
    uint16_t position = 0;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
    // Whether applying it would change the scenario.
    bool changes(const cScenario& scenario) const;

    static std::string& listOf(cScenario& scenario, List list);
};
