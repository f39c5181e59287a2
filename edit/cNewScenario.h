#pragma once

#include <string>

class cGameNames;
class cScenario;

// Makes the scenario a new one on the seed: no objects, teams,
// reinforcements or starport stock, the largest map scale, the pictures the
// game's own scenarios show, and the map built. The houses keep their
// settings, so a new mission starts with the same players.
struct cNewScenario {
    static constexpr const char* losePicture = "LOSTBILD.WSA";
    static constexpr const char* winPicture = "WIN1.WSA";
    static constexpr const char* briefPicture = "HARVEST.WSA";

    int seed = 0;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
};
