#pragma once

#include "formats/IniText.h"
#include "model/cObject.h"

#include <cstddef>
#include <string>
#include <unordered_map>

// What a scenario read from INI came from, kept beside the document: the text
// itself, which saving patches, and for each object read from it the key it
// was written with ("ID011", "GEN1234") and its line. An object made in the
// editor has no line; saving adds one for it.
class cScenarioText {
public:
    struct ObjectLine {
        std::string key;
        size_t line = 0;
    };

    explicit cScenarioText(IniText text) : text(std::move(text)) {}

    // The line the object was read from; null for an object made since.
    const ObjectLine* lineOf(cObjectId id) const {
        const auto found = objects.find(id);
        return found != objects.end() ? &found->second : nullptr;
    }

    IniText text;
    std::unordered_map<cObjectId, ObjectLine> objects;
};
