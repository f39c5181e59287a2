#pragma once

#include "model/cChoamEntry.h"
#include "model/cObject.h"
#include "model/cReinforcement.h"
#include "model/cTeam.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cScenario;

// What a scenario document holds at one moment, kept compactly for the edit
// history: the settings, the houses' settings and object records, and every
// cell of the grid (terrain, overlay and which object stands on it, so that
// stacked objects keep their order). The parts are shared with an earlier
// state wherever they are equal: a house's records are cut into short runs of
// one type each, so a step that places one unit costs one run of its house's
// records, the list of the house's runs and one row of cells.
class cScenarioState {
public:
    static constexpr int rowCells = 64;
    static constexpr int rows = 64;
    // Records in a run: short enough that a changed run costs little, long
    // enough that the list of runs stays small beside them.
    static constexpr size_t runLength = 32;

    // The state of `scenario`, sharing the parts equal to those of `previous`.
    static cScenarioState capture(const cScenario& scenario, const cScenarioState* previous = nullptr);
    // This state with the settings `scenario` has now (the view keeps its
    // position there outside any edit); every other part is shared.
    cScenarioState withSettingsOf(const cScenario& scenario) const;

    // Makes `scenario` hold exactly this state, each object with the id it
    // had. Objects whose type and position are unchanged are kept (with their
    // other fields set); the rest are made anew, so pointers to objects that
    // changed are no longer valid: hold ids.
    void restore(cScenario& scenario) const;
    // The same for a scenario known to hold `from`: only the parts in which
    // the two states differ are touched.
    void restore(cScenario& scenario, const cScenarioState& from) const;

    bool operator==(const cScenarioState& other) const;
    bool operator!=(const cScenarioState& other) const { return !(*this == other); }

    // The bytes this state holds that no earlier state shares with it.
    size_t bytesBeyond(const cScenarioState* previous) const;

    struct Settings {
        int seed, mapScale, tacticalPos, timeOut, cursorPos, loseFlags, winFlags;
        std::string fieldList, bloomList, specialList, losePicture, briefPicture, winPicture;
        std::vector<cReinforcement> reinforcements;
        std::vector<cTeam> teams;
        std::vector<cChoamEntry> choam;
        bool operator==(const Settings& o) const;
    };
    // Each object keeps its id, so that the line it was read from is still
    // its own after an undo and saving rewrites only what changed.
    struct Unit {
        cObjectId id;
        uint16_t type, health, position, action;
        std::array<uint8_t, 3> body, turret;
        bool operator==(const Unit& o) const;
    };
    struct Structure {
        cObjectId id;
        uint16_t type, health, position, frame;
        bool operator==(const Structure& o) const;
    };
    // Records of one type, in the order the house walks them; never empty.
    template <typename Record> using Run = std::vector<Record>;
    template <typename Record> using Runs = std::vector<std::shared_ptr<const Run<Record>>>;
    struct House {
        int credits, quota, maxUnit;
        std::string brain;
        Runs<Unit> units;
        Runs<Structure> structures;
        bool operator==(const House& o) const;
    };
    struct Cell {
        int tile, overlay;
        cObjectId occupant;
        bool operator==(const Cell& o) const {
            return tile == o.tile && overlay == o.overlay && occupant == o.occupant;
        }
    };
    using Row = std::array<Cell, rowCells>;

private:
    void restoreParts(cScenario& scenario, const cScenarioState* from) const;

    std::shared_ptr<const Settings> mSettings;
    std::array<std::shared_ptr<const House>, 6> mHouses;
    std::array<std::shared_ptr<const Row>, rows> mRows;
};
