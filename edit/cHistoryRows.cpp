/*
 * Builds stepCount()+1 rows: position 0 is "Start" and each later position is named by the step
 * that leads into it. Each row is flagged as current, saved or undone.
 */
#include "edit/cHistoryRows.h"

#include "edit/cEditHistory.h"

cHistoryRows::cHistoryRows(const cEditHistory& history) {
    const size_t at = history.position();
    const std::optional<size_t> saved = history.savedPosition();
    mRows.reserve(history.stepCount() + 1);
    for (size_t position = 0; position <= history.stepCount(); ++position) {
        Row row;
        row.name = position == 0 ? std::string("Start") : history.stepName(position - 1);
        row.current = position == at;
        row.saved = saved && *saved == position;
        // The positions after the cursor are the ones redo reaches.
        row.undone = position > at;
        mRows.push_back(std::move(row));
    }
}

std::string cHistoryRows::text(size_t row) const {
    const Row& shown = mRows.at(row);
    return shown.saved ? shown.name + "  (saved)" : shown.name;
}
