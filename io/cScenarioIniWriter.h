#pragma once

#include <string>

class cGameNames;
class cScenario;

// Writes a scenario as the INI text the game reads: one read from INI as its
// source text with only the lines of its changes replaced, any other (new,
// read in the Amiga form) as a fresh text.
class cScenarioIniWriter {
public:
    explicit cScenarioIniWriter(const cGameNames& names) : mNames(names) {}

    std::string text(const cScenario& scenario) const;
    // Replaces the file at `path` only once every byte has been written.
    // Throws formats::Exception with the reason when that fails; the file at
    // `path` is then as it was.
    void save(const cScenario& scenario, const std::string& path) const;

private:
    std::string freshText(const cScenario& scenario) const;

    const cGameNames& mNames;
};
