/*
 * Moves the CHOAM dialog's count texts to and from the scenario's entries, matching each entry to
 * a unit-type row by name, ignoring letter case.
 */
#include "edit/cChoamValues.h"

#include "edit/cTextValue.h"

#include <algorithm>

std::vector<std::string> cChoamValues::countTexts(const std::vector<cChoamEntry>& choam,
                                                  const std::vector<std::string>& unitNames)
{
    std::vector<std::string> counts(unitNames.size(), "0");
    for (const cChoamEntry& entry : choam) {
        // A negative row means no name matched, and the entry is left out. When two entries match
        // the same row, the later one's count is shown.
        const int row = cTextValue::findIgnoringCase(unitNames, entry.unitName);
        if (row >= 0)
            counts[row] = std::to_string(entry.count);
    }
    return counts;
}

std::vector<cChoamEntry> cChoamValues::entries(const std::vector<cChoamEntry>& choam,
                                               const std::vector<std::string>& unitNames,
                                               const std::vector<std::string>& before,
                                               const std::vector<std::string>& countTexts)
{
    std::vector<cChoamEntry> result = choam;
    // Only as many rows as the shortest of the three lists are looked at.
    for (size_t i = 0; i < countTexts.size() && i < unitNames.size() && i < before.size(); ++i) {
        // An unchanged text is skipped even when no entry backs it, so the entries of untouched
        // rows are kept exactly.
        if (countTexts[i] == before[i])
            continue;
        const int count = cTextValue::toInt(countTexts[i]);
        const auto found = std::find_if(result.begin(), result.end(), [&](const cChoamEntry& entry) {
            return cTextValue::lowered(entry.unitName) == cTextValue::lowered(unitNames[i]);
        });
        if (found == result.end()) {
            // A new row whose count is 0 adds nothing.
            if (count != 0)
                result.push_back({unitNames[i], count});
        } else if (count == 0) {
            // Only the first matching entry is removed or updated.
            result.erase(found);
        } else {
            found->count = count;
        }
    }
    return result;
}
