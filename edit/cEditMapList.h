#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Adds cells to, or removes them from, one of the map's lists (spice fields,
// spice blooms, special blooms), and builds the map again as the game would,
// once for all of them: a click changes one cell, a brush stroke many.
struct cEditMapList {
    enum class List { Field, Bloom, Special };
    enum class Change { Add, Remove };

    List list = List::Bloom;
    Change change = Change::Add;
    std::vector<uint16_t> cells;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
    // Whether applying it would change the scenario.
    bool changes(const cScenario& scenario) const;

    static std::string& listOf(cScenario& scenario, List list);
    static const std::string& listOf(const cScenario& scenario, List list);

private:
    bool changesCell(const std::string& entries, uint16_t cell) const;
};
