#pragma once

#include <wx/dialog.h>

class cHistoryList;
class cSession;

// View > History: the steps of the edit history by name beside the map,
// following every edit, undo, redo and save while it stays open; a click on
// a step goes back or forth to it.
class cHistoryWindow : public wxDialog {
public:
    cHistoryWindow(wxWindow* parent, cSession& session);
    ~cHistoryWindow() override;

    cHistoryList* list = nullptr;

private:
    cSession& mSession;
    int mSubscription;
};
