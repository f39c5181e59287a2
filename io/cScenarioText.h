#pragma once

#include "formats/IniText.h"
#include "formats/eIniDialect.h"
#include "io/cObjectValues.h"
#include "io/cScenarioReadState.h"
#include "model/cObject.h"

#include <cstddef>
#include <string>
#include <unordered_map>

// What a scenario read from INI came from, kept beside the document: the text
// itself, which saving patches, for each object read from it the key it was
// written with ("ID011", "GEN1234"), its line and its values as read, and the
// rest of the scenario as read. An object made in the
// editor has no line; saving adds one for it.
class cScenarioText {
public:
    struct ObjectLine {
        std::string key;
        size_t line = 0;
        cObjectValues read; // the object's values as read from the line
    };

    explicit cScenarioText(IniText text) : text(std::move(text)) {}

    // The line the object was read from; null for an object made since.
    const ObjectLine* lineOf(cObjectId id) const {
        const auto found = objects.find(id);
        return found != objects.end() ? &found->second : nullptr;
    }

    IniText text;
    // How the text was read: an engine that reads it otherwise reads it again.
    eIniDialect dialect = eIniDialect::game10;
    std::unordered_map<cObjectId, ObjectLine> objects;
    cScenarioReadState readState;
};
