#pragma once

#include "formats/IniText.h"
#include "formats/eIniDialect.h"
#include "io/cObjectValues.h"
#include "io/cScenarioReadState.h"
#include "model/cObject.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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
    const ObjectLine* lineOf(cObjectId id) const;
    // Records the line of an object read; a reader adds them in the order of
    // their ids, which keeps this a push at the end.
    void addObject(cObjectId id, ObjectLine line);
    void reserveObjects(size_t count) { mObjects.reserve(count); }
    // By ascending id.
    const std::vector<std::pair<cObjectId, ObjectLine>>& objects() const { return mObjects; }

    IniText text;
    // How the text was read: an engine that reads it otherwise reads it again.
    eIniDialect dialect = eIniDialect::game10;
    cScenarioReadState readState;

private:
    // Sorted by id: one flat array for the tens of thousands of objects a large file holds.
    std::vector<std::pair<cObjectId, ObjectLine>> mObjects;
};
