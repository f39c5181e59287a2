#pragma once

#include <optional>
#include <string>

class cGameNames;
class cScenario;

// Sets the mission settings of the BASIC section that are given; the others
// keep their values. A new map scale places the objects anew, since it
// decides which walls and slabs the game places; a new seed builds the
// landscape anew under the same objects, as the game would from the file.
struct cSetBasics {
    std::optional<int> timeOut;
    std::optional<int> mapScale;
    std::optional<int> loseFlags;
    std::optional<int> winFlags;
    std::optional<std::string> losePicture;
    std::optional<std::string> winPicture;
    std::optional<std::string> briefPicture;
    std::optional<int> seed;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
    // No field given: the edit changes nothing.
    bool empty() const;
};
