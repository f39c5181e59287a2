#pragma once

#include <memory>
#include <string>

class cGameNames;
class cScenario;
class cScenarioState;

// Sets all a scenario holds (settings, houses, objects, lists, map) to a
// state kept of another one: the file read again the way another engine
// reads it. Each object takes the id the state gives it, so the state's ids
// must lie above every id the document's history has named.
struct cReplaceContent {
    std::shared_ptr<const cScenarioState> content;
    std::string name; // the step's name, "Read as v1.07 Reads It"

    void apply(cScenario& scenario, const cGameNames& names) const;
    std::string text(const cScenario& scenario, const cGameNames& names) const;
};
