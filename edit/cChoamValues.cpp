#include "edit/cChoamValues.h"

#include "edit/cTextValue.h"

std::vector<std::string> cChoamValues::countTexts(const std::vector<cChoamEntry>& choam,
                                                  const std::vector<std::string>& unitNames)
{
    std::vector<std::string> counts(unitNames.size(), "0");
    for (const cChoamEntry& entry : choam) {
        const int row = cTextValue::findIgnoringCase(unitNames, entry.unitName);
        if (row >= 0)
            counts[row] = std::to_string(entry.count);
    }
    return counts;
}

std::vector<cChoamEntry> cChoamValues::entries(const std::vector<std::string>& countTexts,
                                               const std::vector<std::string>& unitNames)
{
    std::vector<cChoamEntry> result;
    for (size_t i = 0; i < countTexts.size() && i < unitNames.size(); ++i) {
        const int count = cTextValue::toInt(countTexts[i]);
        if (count != 0)
            result.push_back({unitNames[i], count});
    }
    return result;
}
