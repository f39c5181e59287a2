#pragma once

#include <cstdint>
#include <string>

class cGameNames;
class cScenario;

// Sets the cell the game's view starts at ("TacticalPos") or its cursor
// cell ("CursorPos").
struct cSetViewCell {
    enum class Which { StartingView, Cursor };

    Which which = Which::StartingView;
    uint16_t position = 0;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
};
