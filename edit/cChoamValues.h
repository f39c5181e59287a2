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
    // "Done": the scenario's entries with only the rows the user changed
    // (their text differs from `before`) written into them. A changed row's
    // entry takes the new count, or goes when it is 0; a changed row without
    // an entry adds one {name of unit type i, count}. Entries of rows left
    // alone stay as they are, negative counts and names as written included.
    static std::vector<cChoamEntry> entries(const std::vector<cChoamEntry>& choam,
                                            const std::vector<std::string>& unitNames,
                                            const std::vector<std::string>& before,
                                            const std::vector<std::string>& countTexts);
};
