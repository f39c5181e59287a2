/*
 * Shows the session history as a one-column virtual report list. refresh takes a new cHistoryRows
 * snapshot, resizes the list and moves the single selection to the history's position. The two
 * OnGet overrides answer from that snapshot, and a selection made by the user becomes a jump.
 */
#include "ui/cHistoryList.h"

#include "session/cSession.h"
#include "ui/textConversion.h"

#include <wx/settings.h>

cHistoryList::cHistoryList(wxWindow* parent, cSession& session)
    : wxListView(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_NO_HEADER, wxDefaultValidator, "historyList"),
      mSession(session) {
    AppendColumn("Step", wxLIST_FORMAT_LEFT, 260);
    wxFont bold = GetFont();
    bold.MakeBold();
    mCurrent.SetFont(bold);
    mUndone.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    Bind(wxEVT_LIST_ITEM_SELECTED, &cHistoryList::onSelected, this);
    refresh();
}

void cHistoryList::refresh() {
    // The constructor calls refresh before the list can ask for items, so mRows is set whenever
    // the OnGet overrides run.
    mRows = std::make_unique<cHistoryRows>(mSession.history());
    const long current = static_cast<long>(mSession.history().position());
    mMarking = true;
    SetItemCount(static_cast<long>(mRows->size()));
    // Every other selected row is cleared, leaving only the current row selected.
    for (long selected = GetFirstSelected(); selected != -1; selected = GetNextSelected(selected))
        if (selected != current)
            Select(selected, false);
    Select(current);
    Focus(current);
    mMarking = false;
    Refresh();
}

wxString cHistoryList::OnGetItemText(long item, long) const {
    // An index outside the snapshot gets empty text.
    return item >= 0 && static_cast<size_t>(item) < mRows->size() ? shownText(mRows->text(static_cast<size_t>(item)))
                                                                   : wxString();
}

wxItemAttr* cHistoryList::OnGetItemAttr(long item) const {
    if (item < 0 || static_cast<size_t>(item) >= mRows->size())
        return nullptr;
    const cHistoryRows::Row& row = (*mRows)[static_cast<size_t>(item)];
    // A current row is bold even if it is also marked undone.
    return row.current ? &mCurrent : row.undone ? &mUndone : nullptr;
}

void cHistoryList::onSelected(wxListEvent& event) {
    if (!mMarking)
        mSession.jumpTo(static_cast<size_t>(event.GetIndex()));
}
