#pragma once

#include <cstddef>
#include <string>
#include <vector>

class cEditHistory;

// The history list's rows: the state before the oldest step kept ("Start"),
// then one row for the state after each step, named by the step. Row k is
// history position k, so a click on it jumps there. Built without a window,
// read by the list as it draws each row.
class cHistoryRows {
public:
    struct Row {
        std::string name;
        // The state the history stands at.
        bool current = false;
        // The state last saved or loaded.
        bool saved = false;
        // A step taken back, which redo (or a click) makes again.
        bool undone = false;
    };

    explicit cHistoryRows(const cEditHistory& history);

    size_t size() const { return mRows.size(); }
    const Row& operator[](size_t row) const { return mRows[row]; }
    // The row's text as the list shows it: the name, and "(saved)" at the saved point.
    std::string text(size_t row) const;

private:
    std::vector<Row> mRows;
};
