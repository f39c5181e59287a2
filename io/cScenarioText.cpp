#include "io/cScenarioText.h"

#include <algorithm>

namespace {

bool idBelow(const std::pair<cObjectId, cScenarioText::ObjectLine>& entry, cObjectId id) { return entry.first < id; }

} // namespace

const cScenarioText::ObjectLine* cScenarioText::lineOf(cObjectId id) const {
    // The vector is kept sorted by id, so lower_bound finds an id or returns null.
    const auto found = std::lower_bound(mObjects.begin(), mObjects.end(), id, idBelow);
    return found != mObjects.end() && found->first == id ? &found->second : nullptr;
}

void cScenarioText::addObject(cObjectId id, ObjectLine line) {
    // An id above the last is appended without a search; an id already present has its line
    // replaced, so no id is stored twice.
    const auto at = mObjects.empty() || mObjects.back().first < id
                        ? mObjects.end()
                        : std::lower_bound(mObjects.begin(), mObjects.end(), id, idBelow);
    if (at != mObjects.end() && at->first == id)
        at->second = std::move(line);
    else
        mObjects.emplace(at, id, std::move(line));
}
