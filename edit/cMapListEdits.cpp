/*
 * Edits comma-separated cell lists by splitting them into entries and matching each entry against
 * the position's decimal text.
 */
#include "edit/cMapListEdits.h"

#include "formats/splitCommas.h"

#include <algorithm>
#include <vector>

bool cMapListEdits::contains(const std::string& list, uint16_t position)
{
    const std::vector<std::string> entries = splitCommas(list);
    return std::find(entries.begin(), entries.end(), std::to_string(position)) != entries.end();
}

bool cMapListEdits::add(std::string& list, uint16_t position)
{
    if (contains(list, position))
        return false;
    // No leading comma on an empty list: adding 7 to "" gives "7", and to "3" gives "3,7".
    if (!list.empty())
        list += ",";
    list += std::to_string(position);
    return true;
}

bool cMapListEdits::remove(std::string& list, uint16_t position)
{
    std::vector<std::string> entries = splitCommas(list);
    const auto found = std::find(entries.begin(), entries.end(), std::to_string(position));
    if (found == entries.end())
        return false;
    entries.erase(found);
    std::string rebuilt;
    for (const std::string& entry : entries) {
        // Empty entries are left out of the rebuilt text, so the result has no doubled commas.
        if (entry.empty())
            continue;
        if (!rebuilt.empty())
            rebuilt += ",";
        rebuilt += entry;
    }
    list = rebuilt;
    return true;
}
