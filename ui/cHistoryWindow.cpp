/*
 * Hosts the history list under a one-line heading. It keeps the list current by refreshing it on
 * edits, replaced documents and saves; other session changes leave it as it is.
 */
#include "ui/cHistoryWindow.h"

#include "session/cSession.h"
#include "ui/cHistoryList.h"
#include "ui/layoutListWindow.h"

#include <wx/stattext.h>

namespace {

const wxSize kStartSize(300, 420);

} // namespace

cHistoryWindow::cHistoryWindow(wxWindow* parent, cSession& session)
    : wxDialog(parent, wxID_ANY, "Halvex - History", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "history"),
      mSession(session) {
    auto* heading = new wxStaticText(this, wxID_ANY, "Click a step to go back or forth to it.");
    list = new cHistoryList(this, session);
    layoutListWindow(*this, *heading, *list, wxSize(200, 200), kStartSize);

    mSubscription = mSession.subscribe([this](cSessionChange change) {
        if (change == cSessionChange::DocumentEdited || change == cSessionChange::DocumentReplaced ||
            change == cSessionChange::DocumentSaved)
            list->refresh();
    });
}

// Unsubscribes so the session no longer calls the lambda that captures this window once the window
// is gone.
cHistoryWindow::~cHistoryWindow() { mSession.unsubscribe(mSubscription); }
