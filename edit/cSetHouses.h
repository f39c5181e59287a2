#pragma once

#include <optional>
#include <string>
#include <vector>

class cGameNames;
class cScenario;

// Sets the settings of the houses named; the others are left as they are. A
// house without settings (and without objects) is not in the scenario, and
// its section is not written: `settings` empty takes a house out in that way.
struct cSetHouses {
    struct Settings {
        int credits = 0;
        int quota = 0;
        int maxUnit = 0;
        std::string brain;
        bool operator==(const Settings& o) const {
            return credits == o.credits && quota == o.quota && maxUnit == o.maxUnit && brain == o.brain;
        }
    };
    struct Change {
        int house = 0;
        std::optional<Settings> settings;
    };

    std::vector<Change> changes;

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
};
