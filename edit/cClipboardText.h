#pragma once

#include "edit/cPlacementGroup.h"

#include <optional>
#include <string>
#include <vector>

class cGameNames;

// A group of objects as the scenario's own INI text, for the clipboard:
//
//   [UNITS]
//   ID000=Atreides,Tank,256,65,64,Guard      house, type, health, cell, facing, order
//   [STRUCTURES]
//   ID000=Atreides,Windtrap,256,0            house, type, health, cell
//   GEN130=Atreides,Wall                     the short form: the cell in the key
//
// Cells count from the group's top-left corner (column + 64 * row), so the
// text reads in a text editor and can be changed there. Lines copied out of
// a scenario file read as well: their group is taken from its own top-left.
class cClipboardText {
public:
    // What a text gave: the group, and how many of its lines in the two
    // sections could not be read (too few fields, unknown names, cells off
    // the map) and were left out.
    struct Reading {
        cPlacementGroup group;
        int skippedLines = 0;
    };

    explicit cClipboardText(const cGameNames& names) : mNames(names) {}

    std::string write(const cPlacementGroup& group) const;
    Reading read(const std::string& text) const;

private:
    std::optional<cPlacement> unitFrom(const std::vector<std::string>& fields) const;
    std::optional<cPlacement> structureFrom(const std::string& key, const std::vector<std::string>& fields) const;

    const cGameNames& mNames;
};
