#pragma once

#include <string>

// Starport stock of one unit type (section CHOAM).
struct cChoamEntry {
    std::string unitName;
    int count = 0;

    bool operator==(const cChoamEntry& o) const { return unitName == o.unitName && count == o.count; }
};
