#pragma once

#include "edit/cPlacement.h"

#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Makes a group of new units and structures, all or none: when the
// placement rule refuses any of them (the group's own objects counted as
// they are made), nothing is made. Each takes a new id; house, type,
// health, facing and order are kept.
struct cPasteObjects {
    enum class Verb { Paste, Duplicate, Mirror };

    std::vector<cPlacement> objects;
    Verb verb = Verb::Paste;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
    // Why the group cannot be made; empty when it can.
    std::string refusal(const cScenario& scenario, const cGameNames& names) const;
};
