#pragma once

#include "edit/cHistoryRows.h"

#include <wx/listctrl.h>

#include <memory>

class cSession;

// The steps of the session's history as a virtual list, one row per state
// (cHistoryRows): only the rows in view are asked for their text, so a list
// of the 1,000 steps the history keeps opens as fast as one of ten. The
// current state is bold, the steps an undo took back are grey, the saved
// point says so. Selecting a row jumps there.
class cHistoryList : public wxListView {
public:
    cHistoryList(wxWindow* parent, cSession& session);

    // Reads the history again and shows the current row.
    void refresh();
    const cHistoryRows& rows() const { return *mRows; }

private:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;
    void onSelected(wxListEvent& event);

    cSession& mSession;
    std::unique_ptr<cHistoryRows> mRows;
    mutable wxItemAttr mCurrent;
    mutable wxItemAttr mUndone;
    // Set while the list marks the current row itself: that selection is no jump.
    bool mMarking = false;
};
