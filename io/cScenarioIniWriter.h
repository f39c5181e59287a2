#pragma once

#include <string>

class cGameNames;
class cScenarioText;
class cScenarioIniValues;
class cScenario;

// Writes a scenario as the INI text the game reads: one read from INI as its
// source text with only the lines of its changes replaced, any other (new,
// read in the Amiga form) as a fresh text.
class cScenarioIniWriter {
public:
    explicit cScenarioIniWriter(const cGameNames& names) : mNames(names) {}

    // `source` is the text the scenario was read from (null when none): it is
    // kept but for the lines of what changed.
    std::string text(const cScenario& scenario, const cScenarioText* source) const;
    // Replaces the file at `path` only once every byte has been written.
    // Throws formats::Exception with the reason when that fails; the file at
    // `path` is then as it was.
    void save(const cScenario& scenario, const cScenarioText* source, const std::string& path) const;

private:
    std::string freshText(const cScenario& scenario) const;
    template <typename Section>
    void addObjects(const cScenario& scenario, const cScenarioIniValues& values, Section&& section) const;

    const cGameNames& mNames;
};
