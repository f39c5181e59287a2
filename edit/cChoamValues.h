#pragma once

#include "model/cChoamEntry.h"

#include <string>
#include <vector>

// The CHOAM dialog's rows: one count text per offered unit type, row i
// belonging to unit type i.
class cChoamValues {
public:
    // "0" for every row, then each entry's count in the row whose name equals
    // the entry's name ignoring letter case (the first such row); entries that
    // match no row are not shown.
    static std::vector<std::string> countTexts(const std::vector<cChoamEntry>& choam,
                                               const std::vector<std::string>& unitNames);
    // "Done": in row order, an entry {name of unit type i, count} for every row
    // whose count text reads as a number other than 0.
    static std::vector<cChoamEntry> entries(const std::vector<std::string>& countTexts,
                                            const std::vector<std::string>& unitNames);
};
